/*
 * Watches the cooldown of the cell's service every frame, but passes the timer on only when its
 * remaining period count changes, which spares the views a call per frame.
 */
#include "ui/items/welfare/services/DailyUpdateTimerItemBehaviour.h"

#include "ui/items/timers/views/ITimerComponent.h"
#include "ui/items/welfare/services/WelfareItem.h"

namespace ItemsView {

void DailyUpdateTimerItemBehaviour::SetItem(ItemPtr item) {
    const auto* welfare = dynamic_cast<const WelfareItem*>(item.get());
    m_Timer = welfare ? welfare->Cooldown() : nullptr;
    Check();
}

void DailyUpdateTimerItemBehaviour::Update(float) {
    Check();
}

void DailyUpdateTimerItemBehaviour::Check() {
    // Empty is not the same as 0: a timer with 0 periods left still gives a value, so it differs
    // from having no timer.
    std::optional<std::uint32_t> value;
    if (m_Timer) {
        value = m_Timer->PeriodsRemain().Value;
    }
    if (value != m_CurrentValue) {
        m_CurrentValue = value;
        TimerView::SetTimer(GetGameObject(), m_Timer);
    }
}

}  // namespace ItemsView
