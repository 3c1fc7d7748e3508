/*
 * Runs the permission dialog and builds its two templates, which differ in their message alone.
 * Build creates the panel and hands the presenter and buttons to the behaviour, whose Start then
 * subscribes to the taps. Accept asks the notification service and leaves a routine polling for
 * the answer, while Decline reports and closes at once. Both paths share m_IsDone, so one tap
 * decides.
 */
#include "rewards/notifications/AuthorizeDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace PushNotifications {

void PushNotificationsAuthorizeDialogBehaviour::Start() {
    if (AcceptButton) {
        AcceptButton->OnClick.AddListener(GetGameObject().GetLifetime(), [this] { Accept(); });
    }
    if (DeclineButton) {
        DeclineButton->OnClick.AddListener(GetGameObject().GetLifetime(), [this] { Decline(); });
    }
}

void PushNotificationsAuthorizeDialogBehaviour::Accept() {
    if (m_IsDone) {
        return;
    }
    // Set before the wait begins, so Decline is blocked too while the system's answer is pending.
    m_IsDone = true;
    // Without a service there is no answer to wait for, so the dialog closes with nothing
    // reported.
    if (!m_Notifications) {
        Close();
        return;
    }
    m_Notifications->Authorize();
    StartRoutine(WaitForAnswer());
}

void PushNotificationsAuthorizeDialogBehaviour::Decline() {
    if (m_IsDone) {
        return;
    }
    m_IsDone = true;
    // The service isn't asked here, so the system's own request remains available for a later
    // dialog.
    Report(AuthorizeRequestResult::Postpone);
    Close();
}

engine::Routine PushNotificationsAuthorizeDialogBehaviour::WaitForAnswer() {
    // IsAuthorized tells that an answer exists, not that it was yes; IsEnabled tells which. If the
    // answer is already there, the loop yields no frame.
    while (!m_Notifications->IsAuthorized()) {
        co_yield engine::NextFrame{};
    }
    Report(m_Notifications->IsEnabled() ? AuthorizeRequestResult::Enable : AuthorizeRequestResult::Disable);
    Close();
}

void PushNotificationsAuthorizeDialogBehaviour::Report(AuthorizeRequestResult result) {
    if (m_Reporter) {
        m_Reporter->Report(result);
    }
}

void PushNotificationsAuthorizeDialogBehaviour::Close() {
    if (Presenter) {
        Presenter->Close();
    }
}

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr engine::Vector2 PanelSize{340.0f, 300.0f};

void Build(GameObject& root, std::string_view messageKey) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, PanelSize);
    ScreenKit::Translate(*Parts::AddTitle(root), "PushNotifications/Dialog.Title");
    // (340 - 56) / 2 = 142 leaves equal margins left and right of the icon.
    ScreenKit::AddIcon(root, "Bell", {(PanelSize.X - 56.0f) / 2.0f, 56.0f, 56.0f, 56.0f}, "icon_bell");
    ScreenKit::Translate(*Parts::AddMessage(root, 80.0f, 120.0f), messageKey);
    auto* dialog = root.AddComponent<PushNotificationsAuthorizeDialogBehaviour>();
    dialog->Presenter = presenter;
    // The two buttons' ranges meet at 0.55, so move both values together.
    dialog->AcceptButton = Parts::AddBottomButton(root, "Accept", 0.0f, 0.55f, "button");
    ScreenKit::Translate(*Parts::AddCaption(dialog->AcceptButton->GetGameObject(), 20),
                         "PushNotifications/Accept");
    dialog->DeclineButton = Parts::AddBottomButton(root, "Decline", 0.55f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(dialog->DeclineButton->GetGameObject(), 20),
                         "PushNotifications/Decline");
}

}  // namespace

void NotificationsTemplates::Register(engine::Templates& templates) {
    // The keys must be the paths listed in Dialogs, through which a dialog name leads to its
    // template.
    templates.Register(std::string(Path), [](GameObject& root) { Build(root, "PushNotifications/Dialog"); });
    templates.Register(std::string(BankPath),
                       [](GameObject& root) { Build(root, "PushNotifications/BankDialog"); });
}

}  // namespace PushNotifications
