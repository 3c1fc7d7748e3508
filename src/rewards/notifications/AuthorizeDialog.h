#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Templates.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Button.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/Injectable.h"
#include "rewards/notifications/Authorization.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"

namespace PushNotifications {

// The permission dialog: accept asks the notification service and waits for its answer; decline
// only closes. The first tap of either button counts.
class PushNotificationsAuthorizeDialogBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<PushNotificationsAuthorizeDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<INotifications>, di::Optional<AuthorizeReporter>>;
    void Init(di::Optional<INotifications> notifications, di::Optional<AuthorizeReporter> reporter) {
        m_Notifications = std::move(notifications);
        m_Reporter = std::move(reporter);
    }

    GameView::DialogPresenterBehaviour* Presenter = nullptr;
    engine::widgets::Button* AcceptButton = nullptr;
    engine::widgets::Button* DeclineButton = nullptr;

    void Accept();
    void Decline();

protected:
    void Start() override;

private:
    engine::Routine WaitForAnswer();
    void Report(AuthorizeRequestResult result);
    void Close();

    std::shared_ptr<INotifications> m_Notifications;
    std::shared_ptr<AuthorizeReporter> m_Reporter;
    bool m_IsDone = false;
};

// "Prefabs/NotificationsDialogPanel" and "Prefabs/BankNotificationsDialogPanel": "Title",
// "Message", "Accept" and "Decline".
struct NotificationsTemplates {
    static constexpr std::string_view Path = "Prefabs/NotificationsDialogPanel";
    static constexpr std::string_view BankPath = "Prefabs/BankNotificationsDialogPanel";
    // Opened by the tutorial's first request once the bank's stage is passed.
    static constexpr std::string_view BankDialogName = "BankPushNotifications";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {
        {AuthorizationRequestPresenter::DialogName, Path}, {BankDialogName, BankPath}};

    static void Register(engine::Templates& templates);
};

}  // namespace PushNotifications
