/*
 * Links a switch in the settings to the injected hints settings, which are optional.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/tutorial/IHintsSettings.h"
#include "ui/settings/SwitcherAnimation.h"

namespace GameView {

class HintsSwitcherBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<HintsSwitcherBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IHintsSettings>>;
    void Init(di::Optional<IHintsSettings> settings) { m_Settings = std::move(settings); }

    // Set by the template after the component is added, so it can be null in an early OnEnable();
    // Refresh() then returns, and Start() or a later enable shows the state.
    SwitcherAnimation* m_Switcher = nullptr;

    void SwitchHints();

protected:
    void Start() override { Refresh(); }
    void OnEnable() override { Refresh(); }

private:
    void Refresh();

    std::shared_ptr<IHintsSettings> m_Settings;
};

}  // namespace GameView
