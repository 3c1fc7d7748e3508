/*
 * Connects the scene's panel, window and buttons so that opening the panel or the window holds
 * back the rocket's tap targets and closing it frees them. Init expects the public fields to be
 * set already, and puts the buttons in their starting state.
 */
#include "meta/scene/MetaUI.h"

// A second call would add every handler again and replace the hammer creator and the pool.
void MetaUI::Init() {
    if (m_HammersContainer && m_HammerTemplate) {
        m_HammerCreator = std::make_shared<Meta::UI::HammerCreator>(*m_HammersContainer, m_HammerTemplate);
    }
    m_CooldownsPool = std::make_shared<Meta::UI::CooldownsPool>(m_CooldownPanel, m_CooldownTemplate);
    if (m_ReplacementWindow) {
        m_ReplacementWindow->Init();
        m_ReplacementWindow->OnCloseWindow().Add([this] { SetActiveBlocker(false); });
    }
    if (m_ReplacementButton && m_ReplacementWindow) {
        // The window lists the fields before the block switches them off: blocked first, it
        // would open empty.
        m_ReplacementButton->OnButtonClick().Add([this] {
            m_ReplacementWindow->ShowWindow();
            SetActiveBlocker(true);
        });
    }
    if (m_DesignButton) {
        m_DesignButton->SetAvailable(false);
    }
    SetStartButtonActive(false);
    if (m_SelectPanel) {
        m_SelectPanel->OnShowPanel().Add([this] {
            SetBottomMenuActive(false);
            SetActiveBlocker(true);
        });
        m_SelectPanel->OnHidePanel().Add([this] {
            SetBottomMenuActive(true);
            SetActiveBlocker(false);
        });
    }
}

void MetaUI::OnDestroy() {
    // Gives up only this object's share: a caller that copied the pointer keeps the creator alive.
    m_HammerCreator.reset();
}

void MetaUI::SetBottomMenuActive(bool active) {
    if (m_BottomMenu) {
        m_BottomMenu->SetActive(active);
    }
}

void MetaUI::SetTopMenuActive(bool active) {
    // Entries are used without a check, so the list must hold no null pointers; an empty list does
    // nothing.
    for (engine::GameObject* part : m_TopMenu) {
        part->SetActive(active);
    }
}

void MetaUI::SetStartButtonActive(bool active) {
    if (m_StartButton) {
        m_StartButton->GetGameObject().SetActive(active);
    }
}

#if LIFESIM_DEVELOPMENT_TOOLS
std::unique_ptr<Meta::UI::CheatPanelController> MetaUI::CreateCheatPanelController(
    std::shared_ptr<GameView::DialogManager> dialogs) {
    // Without a cheat button the controller is still made, with a null button.
    engine::widgets::Button* button =
        m_CheatButton ? m_CheatButton->GetComponent<engine::widgets::Button>() : nullptr;
    return std::make_unique<Meta::UI::CheatPanelController>(button, std::move(dialogs));
}
#endif
