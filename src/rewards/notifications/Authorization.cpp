/*
 * Decides when the push permission dialog may be shown, opens it and logs the player's answer. A
 * task checks the location, the repeated one also asks its status object, and on start the
 * presenter records the request in State and opens the dialog. The status reads request count and
 * time from a State as well, so both need the same instance for the interval to work.
 */
#include "rewards/notifications/Authorization.h"

#include <stdexcept>
#include <utility>

#include "shell/tasks/TasksLocation.h"

namespace PushNotifications {

void AuthorizeReporter::Report(AuthorizeRequestResult result) {
    if (!m_Reporter) {
        return;
    }
    Statistics::IReporter::Parameters parameters;
    // Postpone and Disable both go out as declined; Enable alone counts as accept.
    parameters["status"] = std::string(result == AuthorizeRequestResult::Enable ? "accept" : "declined");
    m_Reporter->LogEvent(EventName, parameters);
}

RepeatedAuthorizationRequestStatus::RepeatedAuthorizationRequestStatus(
    std::shared_ptr<const INotifications> notifications, std::shared_ptr<const State> state,
    std::shared_ptr<const platform::ILocalClock> localClock, std::chrono::seconds repeatInterval)
    : m_Notifications(std::move(notifications)),
      m_State(std::move(state)),
      m_LocalClock(std::move(localClock)),
      m_RepeatInterval(repeatInterval) {
    // Tests the members because the parameters have been moved from by now.
    if (!m_Notifications || !m_State || !m_LocalClock) {
        throw std::invalid_argument("RepeatedAuthorizationRequestStatus: every collaborator is required");
    }
}

bool RepeatedAuthorizationRequestStatus::CouldSendRequest() const {
    // With no request recorded yet the answer is no: this status repeats a request and leaves the
    // first one to others.
    if (m_Notifications->IsAuthorized() || m_State->RequestsCount == 0) {
        return false;
    }
    // Strictly greater: with an interval of 100 and a last request at 1000, 1100 is still too
    // early and 1101 is enough.
    return m_LocalClock->UnixSeconds() - m_State->LastRequestTimeStamp > m_RepeatInterval.count();
}

AuthorizationRequestPresenter::AuthorizationRequestPresenter(
    std::shared_ptr<GameView::DialogManager> dialogManager, std::shared_ptr<State> state,
    std::shared_ptr<const platform::ILocalClock> localClock)
    : m_DialogManager(std::move(dialogManager)),
      m_State(std::move(state)),
      m_LocalClock(std::move(localClock)) {
    if (!m_DialogManager || !m_State || !m_LocalClock) {
        throw std::invalid_argument("AuthorizationRequestPresenter: every collaborator is required");
    }
}

void AuthorizationRequestPresenter::Start() {
    // Recorded before the dialog opens, so a request counts whatever the player then answers.
    m_State->ReportRequest(m_LocalClock->UnixSeconds());
    m_DialogManager->Open(DialogName);
}

PushNotificationsTask::PushNotificationsTask(std::shared_ptr<IAuthorizationRequestStatus> status,
                                             std::shared_ptr<IAuthorizationRequestPresenter> presenter)
    : m_Status(std::move(status)), m_Presenter(std::move(presenter)) {
    if (!m_Status || !m_Presenter) {
        throw std::invalid_argument("PushNotificationsTask: the status and the presenter are required");
    }
}

bool PushNotificationsTask::IsReady(std::string_view location) {
    // The location is compared first, so the status is asked just when the main screen is entered.
    return location == GameTasks::TasksLocation::MainOnEnter && m_Status->CouldSendRequest();
}

PushNotificationsSingleTask::PushNotificationsSingleTask(
    std::shared_ptr<IAuthorizationRequestPresenter> presenter)
    : m_Presenter(std::move(presenter)) {
    if (!m_Presenter) {
        throw std::invalid_argument("PushNotificationsSingleTask: the presenter is required");
    }
}

bool PushNotificationsSingleTask::IsReady(std::string_view location) {
    // No status is consulted, so this task can make the very first request, which the repeated one
    // refuses.
    return location == GameTasks::TasksLocation::MainOnEnter;
}

}  // namespace PushNotifications
