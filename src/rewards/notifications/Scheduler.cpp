/*
 * Builds the list of reminders to show while the player is away and hands it to the notification
 * service. OffsetsScheduler adds its offsets to the daily start that SchedulerHelper finds;
 * Scheduler gathers the times of its sources, sorts them and keeps one per moment. Times become
 * local seconds for arithmetic and comparison, then go back to calendar form. No plan is cached,
 * so each call reflects the clock and the conditions at that moment.
 */
#include "rewards/notifications/Scheduler.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace PushNotifications {

SchedulerHelper::SchedulerHelper(std::shared_ptr<const platform::ILocalClock> localClock,
                                 std::chrono::seconds notificationDayTime)
    : m_LocalClock(std::move(localClock)), m_NotificationDayTime(notificationDayTime) {
    if (!m_LocalClock) {
        throw std::invalid_argument("SchedulerHelper: the clock is required");
    }
}

platform::LocalDateTime SchedulerHelper::GetNotificationsStartTime() const {
    platform::LocalDateTime now = m_LocalClock->Now();
    platform::LocalDateTime midnight = now;
    midnight.Hour = 0;
    midnight.Minute = 0;
    midnight.Second = 0;
    // With a time of day of 12:00 (43200 s), now at 12:00:00 keeps today's noon, while 12:00:01
    // moves on to tomorrow's.
    std::int64_t start = ToLocalSeconds(midnight) + m_NotificationDayTime.count();
    if (ToLocalSeconds(now) > start) {
        start += 24 * 3600;
    }
    return FromLocalSeconds(start);
}

OffsetsScheduler::OffsetsScheduler(std::string pushID, int priority,
                                   std::shared_ptr<const SchedulerHelper> helper,
                                   std::vector<std::chrono::seconds> offsets, Condition condition)
    : m_PushID(std::move(pushID)),
      m_Priority(priority),
      m_Helper(std::move(helper)),
      m_Offsets(std::move(offsets)),
      m_Condition(std::move(condition)) {
    if (!m_Helper) {
        throw std::invalid_argument("OffsetsScheduler: the helper is required");
    }
}

// The bound is exclusive: 48 h gives offsets 0 h and 24 h, 49 h adds 48 h, and zero or less gives
// an empty list.
std::vector<std::chrono::seconds> OffsetsScheduler::DailyOffsets(std::chrono::seconds firstLongAwayOffset) {
    std::vector<std::chrono::seconds> offsets;
    for (std::chrono::seconds offset{0}; offset < firstLongAwayOffset; offset += std::chrono::hours(24)) {
        offsets.push_back(offset);
    }
    return offsets;
}

std::vector<platform::LocalDateTime> OffsetsScheduler::GetNotificationsTimes() const {
    // An empty condition counts as met. It has to be tested first, because calling an empty
    // std::function throws.
    if (m_Condition && !m_Condition()) {
        return {};
    }
    // Read once, so that every offset counts from the same start even if the clock passes the time
    // of day meanwhile.
    const std::int64_t start = ToLocalSeconds(m_Helper->GetNotificationsStartTime());
    std::vector<platform::LocalDateTime> times;
    for (std::chrono::seconds offset : m_Offsets) {
        times.push_back(FromLocalSeconds(start + offset.count()));
    }
    return times;
}

Scheduler::Scheduler(std::shared_ptr<INotifications> notifications,
                     std::vector<std::shared_ptr<IScheduler>> schedulers)
    : m_Notifications(std::move(notifications)), m_Schedulers(std::move(schedulers)) {
    if (!m_Notifications) {
        throw std::invalid_argument("Scheduler: the notifications are required");
    }
}

void Scheduler::ScheduleNotifications() {
    if (!IsEnabled()) {
        return;
    }
    for (const Notification& notification : GetNotifications()) {
        m_Notifications->ScheduleOnceAt(notification.ID, notification.Time);
    }
}

// Does not ask IsEnabled, so the cancel request goes out even if notifications were switched off
// after planning.
void Scheduler::UnscheduleNotifications() {
    m_Notifications->UnscheduleAll();
}

std::vector<Scheduler::Notification> Scheduler::GetNotifications() const {
    std::vector<std::pair<std::int64_t, Notification>> all;
    for (const auto& scheduler : m_Schedulers) {
        for (const platform::LocalDateTime& time : scheduler->GetNotificationsTimes()) {
            all.push_back(
                {ToLocalSeconds(time), Notification{scheduler->PushID(), scheduler->Priority(), time}});
        }
    }
    // Earliest first, and within one second the higher priority first. The stable sort leaves full
    // ties in the order of m_Schedulers, so the earlier source wins them.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second.Priority > b.second.Priority;
    });
    std::vector<Notification> plan;
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Keeps the first entry of each run of equal seconds, which relies on the sort above.
        // Priorities 1 and 2 both at second 43200 arrive as 2, 1, and only 2 stays.
        if (i == 0 || all[i].first != all[i - 1].first) {
            plan.push_back(all[i].second);
        }
    }
    return plan;
}

SchedulerTask::SchedulerTask(std::shared_ptr<Scheduler> scheduler) : m_Scheduler(std::move(scheduler)) {
    if (!m_Scheduler) {
        throw std::invalid_argument("SchedulerTask: the scheduler is required");
    }
}

}  // namespace PushNotifications
