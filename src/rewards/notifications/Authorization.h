#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "platform/Clocks.h"
#include "rewards/notifications/Notifications.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"

namespace PushNotifications {

enum class AuthorizeRequestResult { Postpone = 0, Enable = 1, Disable = 2 };

// The player's answer in the permission dialog, for analytics.
class AuthorizeReporter {
public:
    static constexpr std::string_view EventName = "push_notification";

    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit AuthorizeReporter(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void Report(AuthorizeRequestResult result);

private:
    std::shared_ptr<Statistics::IReporter> m_Reporter;
};

class IAuthorizationRequestStatus {
public:
    virtual ~IAuthorizationRequestStatus() = default;
    virtual bool CouldSendRequest() const = 0;
};

class IAuthorizationRequestPresenter {
public:
    virtual ~IAuthorizationRequestPresenter() = default;
    virtual void Start() = 0;
    virtual bool IsCompleted() const = 0;
};

// Asks again once the interval has passed since the last request (device clock), as long as the
// player has been asked once and has not answered the operating system.
class RepeatedAuthorizationRequestStatus final : public IAuthorizationRequestStatus {
public:
    RepeatedAuthorizationRequestStatus(std::shared_ptr<const INotifications> notifications,
                                       std::shared_ptr<const State> state,
                                       std::shared_ptr<const platform::ILocalClock> localClock,
                                       std::chrono::seconds repeatInterval);
    bool CouldSendRequest() const override;

private:
    std::shared_ptr<const INotifications> m_Notifications;
    std::shared_ptr<const State> m_State;
    std::shared_ptr<const platform::ILocalClock> m_LocalClock;
    std::chrono::seconds m_RepeatInterval;
};

// Counts the request, then opens the dialog "PushNotifications".
class AuthorizationRequestPresenter final : public IAuthorizationRequestPresenter {
public:
    static constexpr std::string_view DialogName = "PushNotifications";

    AuthorizationRequestPresenter(std::shared_ptr<GameView::DialogManager> dialogManager,
                                  std::shared_ptr<State> state,
                                  std::shared_ptr<const platform::ILocalClock> localClock);
    void Start() override;
    bool IsCompleted() const override { return !m_DialogManager->IsOpened(); }

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<State> m_State;
    std::shared_ptr<const platform::ILocalClock> m_LocalClock;
};

// The repeated request, ready on entering the main screen; it stays queued for the whole game.
class PushNotificationsTask final : public GameTasks::ITask {
public:
    using Inject = di::Deps<IAuthorizationRequestStatus, IAuthorizationRequestPresenter>;
    PushNotificationsTask(std::shared_ptr<IAuthorizationRequestStatus> status,
                          std::shared_ptr<IAuthorizationRequestPresenter> presenter);

    int Priority() const override { return 0; }
    bool IsReady(std::string_view location) override;
    void Start(std::string_view) override { m_Presenter->Start(); }
    bool IsCompleted() override { return m_Presenter->IsCompleted(); }
    bool DoNotRemove() const override { return true; }

private:
    std::shared_ptr<IAuthorizationRequestStatus> m_Status;
    std::shared_ptr<IAuthorizationRequestPresenter> m_Presenter;
};

// One request at the next entry of the main screen, whatever was asked before.
class PushNotificationsSingleTask final : public GameTasks::ITask {
public:
    explicit PushNotificationsSingleTask(std::shared_ptr<IAuthorizationRequestPresenter> presenter);

    int Priority() const override { return 0; }
    bool IsReady(std::string_view location) override;
    void Start(std::string_view) override { m_Presenter->Start(); }
    bool IsCompleted() override { return m_Presenter->IsCompleted(); }
    bool DoNotRemove() const override { return false; }

private:
    std::shared_ptr<IAuthorizationRequestPresenter> m_Presenter;
};

}  // namespace PushNotifications
