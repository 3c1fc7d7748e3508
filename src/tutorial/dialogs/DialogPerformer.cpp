/*
 * Carries a message from an open dialog to the player's tap. The first message opens the dialog
 * and fills the link, later ones reuse it, and Hide clears it so that the next speaker name counts
 * again.
 */
#include "tutorial/dialogs/DialogPerformer.h"

#include <utility>

#include "engine/GameObject.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

float PivotX(DialogOrientation orientation) {
    switch (orientation) {
        case DialogOrientation::Left:
            return 0.0f;
        case DialogOrientation::Right:
            return 1.0f;
    }
    // Reached only by a value outside the enum. Default equals Right, so it is covered above and a
    // case of its own would not compile.
    return 0.5f;
}

}  // namespace

DialogPerformer::DialogPerformer(std::shared_ptr<GameView::DialogManager> dialogManager)
    : m_DialogManager(std::move(dialogManager)) {
    DebugUtils::Assert::IsNotNull(m_DialogManager);
}

std::shared_ptr<WaitUntilDone> DialogPerformer::ShowAndWait(std::string_view dialogName, std::string message,
                                                            std::optional<MessageArgs> args) {
    // The name matters only while no dialog is open: "Bank" followed by "Father" stays in the Bank
    // dialog.
    if (!m_Dialog.Get()) {
        m_Dialog = ProjectUtils::ObjectLink(m_DialogManager->Open(dialogName));
    }
    engine::GameObject* dialog = m_Dialog.Get();
    if (!dialog) {
        return nullptr;
    }
    const auto* orientation = dialog->GetComponent<TutorialDialogOrientationBehaviour>();
    engine::RectTransform& rect = dialog->GetRectTransform();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    rect.SetSizeDelta({0.0f, 0.0f});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    rect.SetPivot({PivotX(orientation ? orientation->Orientation : DialogOrientation::Right), 0.0f});

    auto* panel = dialog->GetComponent<TutorialDialogPanelBehaviour>();
    if (!panel) {
        return nullptr;
    }
    panel->SetMessage(std::move(message), std::move(args));
    auto wait = std::make_shared<WaitUntilDone>();
    // The panel keeps this handler after the tap, so it holds the wait weakly: a wait the caller
    // has dropped is skipped. The next message replaces the handler.
    panel->SetInteractable([weak = std::weak_ptr<WaitUntilDone>(wait)] {
        if (auto done = weak.lock()) {
            done->Done();
        }
    });
    return wait;
}

void DialogPerformer::Hide() {
    m_DialogManager->Close();
    m_Dialog.Reset();
}

}  // namespace Tutorial
