/*
 * Keeps the list of member toggles, which it does not own, and turns the others off when one comes
 * on. Toggle calls Register, Unregister and NotifyToggleOn.
 */
#include "engine/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/widgets/Toggle.h"

namespace engine::widgets {

ToggleGroup::~ToggleGroup() {
    for (Toggle* toggle : m_Toggles) {
        // Keeps a toggle that outlives the group from calling into it.
        toggle->m_Group = nullptr;
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* toggle : m_Toggles) {
        if (toggle->IsOn() && toggle->IsActiveAndEnabled()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = m_AllowSwitchOff;
    // Toggle::Set would otherwise refuse to turn off the last one.
    m_AllowSwitchOff = true;
    // Works on a copy, since a listener may change the membership during the loop.
    for (Toggle* toggle : std::vector<Toggle*>(m_Toggles)) {
        toggle->Set(false, notify);
    }
    m_AllowSwitchOff = allow;
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) {
        m_Toggles.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(m_Toggles, &toggle);
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    for (Toggle* other : std::vector<Toggle*>(m_Toggles)) {
        if (other != &toggle && other->IsOn() && other->IsActiveAndEnabled()) {
            // Switching off for the sake of another is always allowed.
            other->m_IsOn = false;
            other->ShowGraphic();
            if (notify) {
                other->OnValueChanged.Invoke(false);
            }
        }
    }
}

}  // namespace engine::widgets
