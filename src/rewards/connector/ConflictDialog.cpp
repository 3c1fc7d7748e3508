/*
 * Builds the two conflict panels and turns a click into one answer for the completion handler. The
 * registered templates call Build, which lays out the panel and hands its buttons to the
 * behaviour; Start then connects them. The three answer buttons end in Complete, while the store
 * button leaves the question open.
 */
#include "rewards/connector/ConflictDialog.h"

#include <string>
#include <utility>

#include "engine/GameObject.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace SupportSystem {

void ServerStateIssuesResolveBehaviour::Start() {
    auto wire = [this](engine::widgets::Button* button, void (ServerStateIssuesResolveBehaviour::*action)()) {
        // The panel without a store button leaves StoreButton null, so missing buttons are
        // skipped. The listener is tied to the game object's lifetime because it captures a bare
        // this.
        if (button) {
            button->OnClick.AddListener(GetGameObject().GetLifetime(), [this, action] { (this->*action)(); });
        }
    };
    wire(CancelButton, &ServerStateIssuesResolveBehaviour::OnCancel);
    wire(LocalButton, &ServerStateIssuesResolveBehaviour::OnUseLocalState);
    wire(ServerButton, &ServerStateIssuesResolveBehaviour::OnUseServerState);
    wire(StoreButton, &ServerStateIssuesResolveBehaviour::OnOpenStore);
}

void ServerStateIssuesResolveBehaviour::SetCancelEnabled(bool enabled) {
    if (CancelButton) {
        CancelButton->GetGameObject().SetActive(enabled);
    }
}

void ServerStateIssuesResolveBehaviour::OnOpenStore() {
    if (m_StoreManager) {
        m_StoreManager->OpenStore();
    }
}

void ServerStateIssuesResolveBehaviour::Complete(ConflictResolveResult result) {
    // The handler is taken out of the member before anything else runs, so a second click, or one
    // caused by closing, finds it empty and does nothing. Without a handler the panel is not
    // closed either.
    if (auto handler = std::exchange(m_CompletionHandler, nullptr)) {
        // Closing comes before the answer, so the handler runs after this dialog has been told to
        // close.
        if (Presenter) {
            Presenter->Close();
        }
        handler(result);
    }
}

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr engine::Vector2 PanelSize{340.0f, 360.0f};

engine::widgets::Button* AddButton(GameObject& root, const char* name, float y, const char* sprite,
                                   std::string_view key) {
    engine::widgets::Button* button =
        ScreenKit::AddButton(root, name, {20.0f, y, PanelSize.X - 40.0f, 48.0f}, sprite);
    ScreenKit::Translate(*Parts::AddCaption(button->GetGameObject(), 20), key);
    return button;
}

// Positions depend on the store button. With it the four buttons start at 130, 186, 242 and 298,
// 56 apart, and the last ends at 298 + 48 = 346 within the height of 360. Without it three start
// at 140, 200 and 260.
void Build(GameObject& root, std::string_view messageKey, bool store) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, PanelSize);
    ScreenKit::Translate(*Parts::AddTitle(root), "ServerState/Title");
    ScreenKit::Translate(*Parts::AddMessage(root, 240.0f, 60.0f), messageKey);
    auto* dialog = root.AddComponent<ServerStateIssuesResolveBehaviour>();
    dialog->Presenter = presenter;
    if (store) {
        dialog->StoreButton = AddButton(root, "Store", 130.0f, "button", "ServerState/Update");
    }
    dialog->LocalButton = AddButton(root, "Local", store ? 186.0f : 140.0f, "button", "ServerState/UseLocal");
    dialog->ServerButton =
        AddButton(root, "Server", store ? 242.0f : 200.0f, "button", "ServerState/UseServer");
    dialog->CancelButton =
        AddButton(root, "Cancel", store ? 298.0f : 260.0f, "button_secondary", "ServerState/Cancel");
}

}  // namespace

void ConflictDialogTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(StatePath),
                       [](GameObject& root) { Build(root, "ServerState/StateMismatch", false); });
    templates.Register(std::string(VersionPath),
                       [](GameObject& root) { Build(root, "ServerState/VersionMismatch", true); });
}

}  // namespace SupportSystem
