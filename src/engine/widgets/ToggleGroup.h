#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace engine::widgets {

class Toggle;

// At most one toggle on among its active toggles; with switch-off not allowed, exactly one once
// any is on.
class ToggleGroup : public Behaviour {
public:
    ~ToggleGroup() override;

    bool GetAllowSwitchOff() const { return m_AllowSwitchOff; }
    void SetAllowSwitchOff(bool value) { m_AllowSwitchOff = value; }
    bool AnyTogglesOn() const;
    Toggle* GetFirstActiveToggle() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Toggle*>& GetToggles() const { return m_Toggles; }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle, bool notify);

    std::vector<Toggle*> m_Toggles;
    bool m_AllowSwitchOff = false;
};

}  // namespace engine::widgets
