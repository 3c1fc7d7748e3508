/*
 * Holds the parts of the meta scene's interface and gives other code one place to reach them. The
 * public fields are filled from outside first; Init then connects them and makes the hammer
 * creator and the cooldown pool, and after that the accessors and setters are of use.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "frame/game/DevelopmentTools.h"
#include "meta/activators/BaseActivatorsBlocker.h"
#include "meta/scene/CooldownsPool.h"
#include "meta/scene/DesignButton.h"
#include "meta/scene/HammerCreator.h"
#include "meta/scene/ReplacementButton.h"
#include "meta/scene/ReplacementWindow.h"
#include "meta/scene/SelectPanel.h"
#include "shell/dialogs/DialogManager.h"

#if LIFESIM_DEVELOPMENT_TOOLS
#include "meta/cheat/CheatPanelController.h"
#endif

// The meta scene's interface over the rocket. While the grade panel or the replacement window is
// open, the rocket's tap targets wait.
class MetaUI final : public engine::Behaviour, public Meta::RocketLogic::BaseActivatorsBlocker {
public:
    // The objects behind these raw pointers aren't owned: MetaUI never deletes them. Init checks
    // the panel, the window and the buttons for null and leaves out the handlers of those that are
    // missing.
    Meta::UI::SelectPanel* m_SelectPanel = nullptr;
    // Init makes the hammer creator only if both this and m_HammersContainer are set.
    Meta::UI::HammerCreator::Factory m_HammerTemplate;
    engine::GameObject* m_HammersContainer = nullptr;
    engine::GameObject* m_BottomMenu = nullptr;
    std::vector<engine::GameObject*> m_TopMenu;
    Meta::UI::DesignButton* m_DesignButton = nullptr;
    Meta::UI::ReplacementButton* m_ReplacementButton = nullptr;
    Meta::UI::ReplacementWindow* m_ReplacementWindow = nullptr;
    engine::widgets::Button* m_StartButton = nullptr;
    Meta::UI::CooldownPanel* m_CooldownPanel = nullptr;
    Meta::UI::CooldownsPool::Factory m_CooldownTemplate;
    engine::GameObject* m_CheatButton = nullptr;

    // Once, when the meta game starts.
    void Init();

    Meta::UI::DesignButton* DesignButton() const { return m_DesignButton; }
    Meta::UI::ReplacementWindow* ReplacementWindow() const { return m_ReplacementWindow; }
    // Null before Init and after OnDestroy. It returns a reference to the member, so copy the
    // shared_ptr to keep the creator longer.
    const std::shared_ptr<Meta::UI::HammerCreator>& HammerCreator() const { return m_HammerCreator; }
    engine::widgets::Button* StartButton() const { return m_StartButton; }
    // Null until Init, which makes the pool in every case.
    const std::shared_ptr<Meta::UI::CooldownsPool>& CooldownsPool() const { return m_CooldownsPool; }
    Meta::UI::SelectPanel* SelectPanel() const { return m_SelectPanel; }

    // Does nothing without a bottom menu. The select panel's handlers also call it, so showing or
    // hiding that panel overrides an earlier setting.
    void SetBottomMenuActive(bool active);
    void SetTopMenuActive(bool active);
    void SetStartButtonActive(bool active);

#if LIFESIM_DEVELOPMENT_TOOLS
    // The cheat button's controller; the scene's controller asks for it in development mode only.
    std::unique_ptr<Meta::UI::CheatPanelController> CreateCheatPanelController(
        std::shared_ptr<GameView::DialogManager> dialogs);
#endif

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Meta::UI::HammerCreator> m_HammerCreator;
    std::shared_ptr<Meta::UI::CooldownsPool> m_CooldownsPool;
};
