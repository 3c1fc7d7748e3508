/*
 * Keeps a row of toggles in step with one active index. Enabling takes the index from the
 * controller if it offers a valid one, shows it on the toggles and only then listens; a toggle
 * switched on later goes through OnToggleChanged to the event. The held subscriptions double as
 * the sign that the group is listening.
 */
#include "util/buttons/ToggleGroupBehaviour.h"

#include "engine/widgets/Toggle.h"

namespace ProjectUtils {

void ToggleGroupBehaviour::SetActiveToggleIndex(int idx) {
    // Read before Detach empties the list, so a group that was not listening stays that way. With
    // listeners off, ShowActive raises no event.
    bool attached = !m_Listeners.empty();
    Detach();
    m_ActiveToggleIndex = idx;
    ShowActive();
    if (attached) {
        Attach();
    }
}

engine::widgets::Toggle* ToggleGroupBehaviour::GetToggle(int idx) const {
    if (idx < 0 || idx >= static_cast<int>(m_Toggles.size())) {
        return nullptr;
    }
    return m_Toggles[static_cast<std::size_t>(idx)];
}

void ToggleGroupBehaviour::OnEnable() {
    if (m_Toggles.empty()) {
        return;
    }
    if (m_Contoller != nullptr) {
        int index = m_Contoller->GetActiveToggleIndex(m_Tag);
        // With three toggles 0 to 2 are accepted; -1 or 3 keeps the index set earlier.
        if (index >= 0 && index < static_cast<int>(m_Toggles.size())) {
            m_ActiveToggleIndex = index;
        }
    }
    ShowActive();
    Attach();
}

void ToggleGroupBehaviour::OnDisable() {
    Detach();
}

void ToggleGroupBehaviour::ShowActive() {
    for (std::size_t i = 0; i < m_Toggles.size(); ++i) {
        if (m_Toggles[i] != nullptr) {
            // An index outside the row matches no toggle, so all are set off.
            m_Toggles[i]->SetIsOn(static_cast<int>(i) == m_ActiveToggleIndex);
        }
    }
}

void ToggleGroupBehaviour::Attach() {
    Detach();
    for (std::size_t i = 0; i < m_Toggles.size(); ++i) {
        engine::widgets::Toggle* toggle = m_Toggles[i];
        if (toggle == nullptr) {
            continue;
        }
        int index = static_cast<int>(i);
        m_Listeners.push_back(
            toggle->OnValueChanged.Subscribe([this, index](bool isOn) { OnToggleChanged(index, isOn); }));
    }
}

void ToggleGroupBehaviour::Detach() {
    m_Listeners.clear();
}

void ToggleGroupBehaviour::OnToggleChanged(int index, bool isOn) {
    if (!isOn || index == m_ActiveToggleIndex) {
        return;
    }
    m_ActiveToggleIndex = index;
    OnActiveToggleChanged.Invoke(index);
}

}  // namespace ProjectUtils
