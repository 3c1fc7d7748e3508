#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "di/Optional.h"
#include "frame/session/ISessionHandler.h"
#include "platform/Clocks.h"
#include "rewards/notifications/Notifications.h"

namespace PushNotifications {

// One source of reminders.
class IScheduler {
public:
    virtual ~IScheduler() = default;
    virtual const std::string& PushID() const = 0;
    // The higher wins a moment two reminders share.
    virtual int Priority() const = 0;
    virtual std::vector<platform::LocalDateTime> GetNotificationsTimes() const = 0;
};

// Where daily-aligned reminders start: the next notification time of day, local time.
class SchedulerHelper {
public:
    SchedulerHelper(std::shared_ptr<const platform::ILocalClock> localClock,
                    std::chrono::seconds notificationDayTime);

    // Today at the time of day, or tomorrow when now is later than that (exactly then: now).
    platform::LocalDateTime GetNotificationsStartTime() const;
    platform::LocalDateTime Now() const { return m_LocalClock->Now(); }

private:
    std::shared_ptr<const platform::ILocalClock> m_LocalClock;
    std::chrono::seconds m_NotificationDayTime;
};

// Reminders at the start plus fixed offsets, on a condition.
class OffsetsScheduler final : public IScheduler {
public:
    using Condition = std::function<bool()>;

    OffsetsScheduler(std::string pushID, int priority, std::shared_ptr<const SchedulerHelper> helper,
                     std::vector<std::chrono::seconds> offsets, Condition condition = {});

    const std::string& PushID() const override { return m_PushID; }
    int Priority() const override { return m_Priority; }
    std::vector<platform::LocalDateTime> GetNotificationsTimes() const override;

    // One a day from the start while before the first long-away offset.
    static std::vector<std::chrono::seconds> DailyOffsets(std::chrono::seconds firstLongAwayOffset);

private:
    std::string m_PushID;
    int m_Priority;
    std::shared_ptr<const SchedulerHelper> m_Helper;
    std::vector<std::chrono::seconds> m_Offsets;
    Condition m_Condition;
};

// The merged plan of every source, handed to the notification service on pause.
class Scheduler {
public:
    struct Notification {
        std::string ID;
        int Priority = 0;
        platform::LocalDateTime Time;
    };

    Scheduler(std::shared_ptr<INotifications> notifications,
              std::vector<std::shared_ptr<IScheduler>> schedulers);

    bool IsEnabled() const { return m_Notifications->IsEnabled(); }
    void ScheduleNotifications();
    void UnscheduleNotifications();
    // In time order, one reminder a moment: the higher priority wins.
    std::vector<Notification> GetNotifications() const;

private:
    std::shared_ptr<INotifications> m_Notifications;
    std::vector<std::shared_ptr<IScheduler>> m_Schedulers;
};

// Plans on every pause, cancels on every resume.
class SchedulerTask final : public ProjectUtils::ISessionHandler {
public:
    using Inject = di::Deps<Scheduler>;
    explicit SchedulerTask(std::shared_ptr<Scheduler> scheduler);

    void OnPauseSession() override { m_Scheduler->ScheduleNotifications(); }
    void OnResumeSession(ProjectUtils::SessionStatus) override { m_Scheduler->UnscheduleNotifications(); }

private:
    std::shared_ptr<Scheduler> m_Scheduler;
};

}  // namespace PushNotifications
