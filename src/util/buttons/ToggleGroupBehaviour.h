#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Toggle.h"

namespace ProjectUtils {

// A row of toggles with one active index. Turning on another toggle raises OnActiveToggleChanged;
// setting the index by code does not.
class ToggleGroupBehaviour : public engine::Behaviour {
public:
    // Picks the index a group should open with.
    class IController {
    public:
        virtual ~IController() = default;
        // An index outside the toggles (-1) for no preference.
        virtual int GetActiveToggleIndex(const std::string& tag) = 0;
    };

    // Optional.
    void Init(std::shared_ptr<IController> controller) { m_Contoller = std::move(controller); }

    // Set with the screen.
    std::vector<engine::widgets::Toggle*> m_Toggles;
    std::string m_Tag;

    engine::Event<int> OnActiveToggleChanged;

    int ActiveToggleIndex() const { return m_ActiveToggleIndex; }
    // The initial index, before the group is enabled; afterwards as SetActiveToggleIndex.
    void SetActiveToggleIndex(int idx);
    // Null when idx is not below the number of toggles; idx must not be negative.
    engine::widgets::Toggle* GetToggle(int idx) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowActive();
    void Attach();
    void Detach();
    void OnToggleChanged(int index, bool isOn);

    std::shared_ptr<IController> m_Contoller;
    int m_ActiveToggleIndex = 0;
    std::vector<engine::Subscription> m_Listeners;  // one per toggle while enabled
};

}  // namespace ProjectUtils
