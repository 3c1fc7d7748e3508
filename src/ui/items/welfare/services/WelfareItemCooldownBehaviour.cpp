/*
 * Reads the timer from the service in SetItem and hands it to the timer views at each update; a
 * null timer is passed on too, so the views learn that there is none.
 */
#include "ui/items/welfare/services/WelfareItemCooldownBehaviour.h"

#include "engine/GameObject.h"
#include "ui/items/timers/views/ITimerComponent.h"

namespace WelfareView {

void WelfareItemCooldownBehaviour::SetItem(std::shared_ptr<const IWelfareItem> item) {
    m_Timer = item != nullptr ? item->Cooldown() : nullptr;
    UpdateView(false);
}

void WelfareItemCooldownBehaviour::UpdateView(bool) {
    TimerView::SetTimer(GetGameObject(), m_Timer);
}

}  // namespace WelfareView
