/*
 * Tracks a bonus for coming back after a long absence, from leaving the game to granting the
 * coins. Pausing stores a fire time on the server clock, and Resume later turns it into a due flag
 * or drops it. Saving writes a fire time of its own, and loading feeds it through the same Resume.
 * While the flag is set, Task reports itself ready and Activator can pay out, which clears the
 * flag. RewardedNotification holds the state the handlers share, so they must all be given the
 * same instance.
 */
#include "rewards/notifications/rewarded/RewardedNotification.h"

#include <stdexcept>
#include <utility>

#include "rewards/notifications/Notifications.h"
#include "shell/tasks/TasksLocation.h"
#include "util/time/StoredTime.h"

namespace RewardedNotificationSystem {

RewardedNotification::RewardedNotification(std::shared_ptr<const ProjectUtils::IServerTime> time)
    : m_Time(std::move(time)) {
    if (!m_Time) {
        throw std::invalid_argument("RewardedNotification: the server time is required");
    }
}

void RewardedNotification::Reset() {
    m_FireTime.reset();
    m_IsFired = false;
}

// Without server time the fire time is kept, so a later call can still decide. The flag is only
// ever raised here: a bonus already due stays due, even if a newer fire time has not been reached.
void RewardedNotification::Resume() {
    if (!m_FireTime || !m_Time->IsAvailable()) {
        return;
    }
    if (m_Time->GetCurrentTime() >= *m_FireTime) {
        m_IsFired = true;
    }
    // Dropped even when now is too early, so coming back early forfeits that wait, and further
    // calls do nothing until a new fire time is set.
    m_FireTime.reset();
}

RewardedNotificationScheduler::RewardedNotificationScheduler(
    std::shared_ptr<const ProjectUtils::IServerTime> time,
    std::shared_ptr<const PushNotifications::SchedulerHelper> helper, std::chrono::seconds duration)
    : m_PushID(PushNotifications::NotificationsNames::Rewarded),
      m_Time(std::move(time)),
      m_Helper(std::move(helper)),
      m_Duration(duration) {
    if (!m_Time || !m_Helper || m_Duration.count() <= 0) {
        throw std::invalid_argument(
            "RewardedNotificationScheduler: a clock, a helper and a positive duration");
    }
}

platform::LocalDateTime RewardedNotificationScheduler::GetNotificationTime() const {
    return PushNotifications::FromLocalSeconds(PushNotifications::ToLocalSeconds(m_Helper->Now()) +
                                               m_Duration.count());
}

// Carries the local distance to the reminder over to the server clock: a reminder 172800 s ahead
// locally is 172800 s ahead of server now. A wrong device clock cancels out in the subtraction.
// Callers check WillSchedule first, since this reads the server time.
ProjectUtils::ServerDateTime RewardedNotificationScheduler::GetNotificationServerTime() const {
    const std::int64_t ahead = PushNotifications::ToLocalSeconds(GetNotificationTime()) -
                               PushNotifications::ToLocalSeconds(m_Helper->Now());
    return m_Time->GetCurrentTime() + std::chrono::seconds(ahead);
}

std::vector<platform::LocalDateTime> RewardedNotificationScheduler::GetNotificationsTimes() const {
    if (!WillSchedule()) {
        return {};
    }
    return {GetNotificationTime()};
}

// Incomes of 100 and 50 give 1000 + 500 = 1500, which the minimum raises to 2000. Both components
// need their own copy of income; moving it into the first would leave the second without one.
RewardCounter::RewardCounter(IncomeCoinsRewardComponent::MonthlyIncome income)
    : m_Counter({std::make_shared<IncomeCoinsRewardComponent>(income, "Job", IncomeMultiplier),
                 std::make_shared<IncomeCoinsRewardComponent>(income, "Business", IncomeMultiplier)},
                ProjectUtils::BigNumber(MinReward)) {}

Activator::Activator(std::shared_ptr<RewardedNotification> notification,
                     std::shared_ptr<RewardSystem::RewardConsumer> consumer,
                     std::shared_ptr<const TimedBonusSystem::IRewardCounter> counter,
                     std::vector<std::shared_ptr<IActivatorHandler>> handlers)
    : m_Notification(std::move(notification)),
      m_Consumer(std::move(consumer)),
      m_Counter(std::move(counter)),
      m_Handlers(std::move(handlers)) {
    if (!m_Notification || !m_Consumer || !m_Counter) {
        throw std::invalid_argument("Activator: the notification, the consumer and the counter are required");
    }
}

void Activator::Activate() {
    if (!m_Notification->IsFired()) {
        return;
    }
    // Cleared before the grant, so a nested or repeated call finds nothing due and cannot pay
    // twice.
    m_Notification->Reset();
    m_Consumer->Consume(m_Counter->GetReward());
    for (const auto& handler : m_Handlers) {
        handler->OnActivated();
    }
}

SaveHandler::SaveHandler(std::shared_ptr<RewardedNotification> notification,
                         std::shared_ptr<const RewardedNotificationScheduler> scheduler)
    : m_Notification(std::move(notification)), m_Scheduler(std::move(scheduler)) {}

State SaveHandler::GetState() const {
    if (!m_Scheduler->WillSchedule()) {
        return {};
    }
    // Rounded down to whole seconds, and counted from the moment of saving rather than copied from
    // the notification's fire time.
    return {
        std::chrono::floor<std::chrono::seconds>(m_Scheduler->GetNotificationServerTime().time_since_epoch())
            .count()};
}

void SaveHandler::SetState(const std::optional<State>& state) {
    // A missing record and the stored 0 both mean no fire time, and leave the notification as it
    // is.
    if (state && state->NotificationTimeStamp > 0) {
        m_Notification->SetFireTime(ProjectUtils::StoredServerTime(state->NotificationTimeStamp));
        // Decides at once if server time is already there; otherwise the fire time waits for the
        // next sync or session resume.
        m_Notification->Resume();
    }
}

SessionHandler::SessionHandler(std::shared_ptr<RewardedNotification> notification,
                               std::shared_ptr<const RewardedNotificationScheduler> scheduler)
    : m_Notification(std::move(notification)), m_Scheduler(std::move(scheduler)) {}

void SessionHandler::OnPauseSession() {
    // Each pause replaces the previous fire time; without server time the old one, if any, stays.
    if (m_Scheduler->WillSchedule()) {
        m_Notification->SetFireTime(m_Scheduler->GetNotificationServerTime());
    }
}

Task::Task(std::shared_ptr<const RewardedNotification> notification,
           std::shared_ptr<GameView::DialogManager> dialogs)
    : m_Notification(std::move(notification)), m_DialogManager(std::move(dialogs)) {}

bool Task::IsReady(std::string_view location) {
    return location == GameTasks::TasksLocation::MainOnEnter && m_Notification->IsFired();
}

}  // namespace RewardedNotificationSystem
