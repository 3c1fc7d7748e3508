/*
 * Polls the optional activator about the current item and raises an event only when the answer
 * changes; Activate passes the item on without asking first.
 */
#include "ui/items/welfare/services/DailyUpdateActivatorBehaviour.h"

namespace ItemsView {

void DailyUpdateActivatorBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    Check();
}

void DailyUpdateActivatorBehaviour::Update(float) {
    Check();
}

void DailyUpdateActivatorBehaviour::Check() {
    const bool value = m_Activator && m_Item && m_Activator->IsAvailable(m_Item);
    // m_CurrentValue starts empty, so the first check raises its answer even when that is false,
    // and listeners begin with a known state.
    if (!m_CurrentValue || *m_CurrentValue != value) {
        m_CurrentValue = value;
        m_OnValueChanged.Invoke(value);
    }
}

void DailyUpdateActivatorBehaviour::Activate() {
    if (m_Activator && m_Item) {
        m_Activator->Activate(m_Item);
    }
}

}  // namespace ItemsView
