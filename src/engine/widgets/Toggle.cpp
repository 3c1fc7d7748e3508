/*
 * Keeps an on/off state in step with its check graphic and its group. Clicks and both setters end
 * in Set, which updates the state and graphic first, then lets the group turn the others off, and
 * invokes OnValueChanged last. Toggle and group point at each other, so each destructor unhooks
 * itself from the other.
 */
#include "engine/widgets/Toggle.h"

#include "engine/GameObject.h"
#include "engine/widgets/ToggleGroup.h"

namespace engine::widgets {

Toggle::~Toggle() {
    if (m_Group != nullptr) {
        m_Group->Unregister(*this);
    }
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_IsOn) {
        return;
    }
    // The last toggle on in a group that needs one stays on.
    if (!on && m_Group != nullptr && !m_Group->GetAllowSwitchOff() && IsActiveAndEnabled() &&
        m_Group->GetFirstActiveToggle() == this && notify) {
        return;
    }
    m_IsOn = on;
    ShowGraphic();
    if (on && m_Group != nullptr && IsActiveAndEnabled()) {
        m_Group->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        OnValueChanged.Invoke(m_IsOn);
    }
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_Graphic = graphic;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group == m_Group) {
        return;
    }
    if (m_Group != nullptr) {
        m_Group->Unregister(*this);
    }
    m_Group = group;
    if (m_Group != nullptr) {
        m_Group->Register(*this);
        if (m_IsOn && IsActiveAndEnabled()) {
            m_Group->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!m_IsOn);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
    // A toggle that was on while inactive may meet another that is on, so it claims the group
    // again.
    if (m_IsOn && m_Group != nullptr) {
        m_Group->NotifyToggleOn(*this, true);
    }
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
}

void Toggle::ShowGraphic() {
    if (m_Graphic != nullptr) {
        m_Graphic->SetEnabled(m_IsOn);
    }
}

}  // namespace engine::widgets
