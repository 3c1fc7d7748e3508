/*
 * Runs the preview and the build offer, which differ in the message Step selects. Build either
 * starts the paid building and closes the dialog, or keeps it open with a hint. Build and Cancel
 * share m_IsDone, so whichever completes first turns the other into a no-op.
 */
#include "meta/spaceport/SpacePortDialogBehaviour.h"

#include <string>

#include "meta/scene/MetaSceneTexts.h"

namespace SpacePortDialog {

void SpacePortDialogBehaviour::Start() {
    if (Label) {
        Label->SetText(m_Messages ? m_Messages->GetMessage(Step) : std::string());
    }
}

void SpacePortDialogBehaviour::Build() {
    if (m_IsDone) {
        return;
    }
    // Neither started nor confirmed means idle, so what fails here is the price. A spaceport
    // already building or built passes on: StartBuilding then does nothing and the dialog just
    // closes.
    if (m_Builder && !m_Builder->IsBuildingAvailable() && !m_Builder->IsBuildingStarted() &&
        !m_Builder->IsBuildingConfirmed()) {
        // Closing would only bring the same dialog back: it stays and tells what is short.
        ShowWhatIsShort();
        // m_IsDone is still false here, so the player can press Build again or cancel.
        return;
    }
    m_IsDone = true;
    if (m_Builder) {
        m_Builder->StartBuilding();
    }
    if (Presenter) {
        Presenter->Close();
    }
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

void SpacePortDialogBehaviour::ShowWhatIsShort() {
    if (!m_Hints || !BuildButton) {
        return;
    }
    // Reached from Build with a builder present and the price not covered, so enough coins means
    // that stars are short. When both are short, the coins are named.
    const std::string_view key =
        m_Builder->GetPurchaser().IsEnoughCoins() ? Meta::UI::Texts::NotEnoughStars : NotEnoughCoinsKey;
    m_Hints->Show(std::string(key), BuildButton, GameView::PopUpHintLocation::Up, true);
}

void SpacePortDialogBehaviour::Cancel() {
    if (m_IsDone) {
        return;
    }
    m_IsDone = true;
    if (m_SceneTransfer) {
        m_SceneTransfer->OpenGameScene(true);
    }
}

}  // namespace SpacePortDialog
