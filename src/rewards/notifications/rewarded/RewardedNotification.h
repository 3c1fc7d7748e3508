/*
 * Declares the return bonus, its reminder, its reward and the handlers that connect them to saves,
 * sessions, server time and the task queue. RewardedNotification is the shared state: SetFireTime
 * arms it, Resume settles it, Reset clears it. RewardedNotificationScheduler supplies both the
 * local reminder time and the matching server time, so the push and the bonus aim at the same
 * moment. Activator and Task only look at whether the bonus is due, not at how it became so.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "frame/session/ISessionHandler.h"
#include "rewards/bonuses/timed/CoinsRewardCounter.h"
#include "rewards/bonuses/timed/ICoinsRewardComponent.h"
#include "rewards/bonuses/timed/IRewardCounter.h"
#include "rewards/consumers/RewardConsumer.h"
#include "rewards/notifications/Scheduler.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"

namespace RewardedNotificationSystem {

// The return bonus: due once the player comes back at or after the fire time (server time).
class RewardedNotification {
public:
    explicit RewardedNotification(std::shared_ptr<const ProjectUtils::IServerTime> time);

    bool IsFired() const { return m_IsFired; }
    // Has no effect on IsFired by itself; the time is compared only at the next Resume.
    void SetFireTime(ProjectUtils::ServerDateTime time) { m_FireTime = time; }
    const std::optional<ProjectUtils::ServerDateTime>& GetFireTime() const { return m_FireTime; }
    void Reset();
    // With a fire time and server time: due when now has reached it; the fire time goes either way.
    void Resume();

private:
    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    // Empty when no absence is waiting to be judged: before the first pause, and after a Resume
    // with server time or a Reset.
    std::optional<ProjectUtils::ServerDateTime> m_FireTime;
    // True from the Resume that found the fire time reached until Reset. It is not part of State,
    // so a save does not carry it.
    bool m_IsFired = false;
};

// The reminder of the bonus: two days after leaving, not aligned to noon, above every other.
class RewardedNotificationScheduler final : public PushNotifications::IScheduler {
public:
    // Compared in Scheduler::GetNotifications, where it decides which reminder survives when two
    // fall on the same second.
    static constexpr int NotificationPriority = 2;

    RewardedNotificationScheduler(std::shared_ptr<const ProjectUtils::IServerTime> time,
                                  std::shared_ptr<const PushNotifications::SchedulerHelper> helper,
                                  std::chrono::seconds duration);

    const std::string& PushID() const override { return m_PushID; }
    int Priority() const override { return NotificationPriority; }
    std::vector<platform::LocalDateTime> GetNotificationsTimes() const override;

    // The one gate for the reminder, the saved timestamp and the fire time set on pause. All three
    // are skipped together when server time is missing, so no reminder is planned for a bonus that
    // could not be timed.
    bool WillSchedule() const { return m_Time->IsAvailable(); }
    // Local now plus the duration, read anew at each call, so the result moves forward with the
    // clock.
    platform::LocalDateTime GetNotificationTime() const;
    ProjectUtils::ServerDateTime GetNotificationServerTime() const;

private:
    std::string m_PushID;
    std::shared_ptr<const ProjectUtils::IServerTime> m_Time;
    std::shared_ptr<const PushNotifications::SchedulerHelper> m_Helper;
    // Above zero, as the constructor enforces, so a fire time lies after the moment of leaving.
    std::chrono::seconds m_Duration;
};

// Ten times a category's monthly income, without income boosters.
class IncomeCoinsRewardComponent final : public TimedBonusSystem::ICoinsRewardComponent {
public:
    using MonthlyIncome = std::function<ProjectUtils::BigNumber(std::string_view category)>;
    IncomeCoinsRewardComponent(MonthlyIncome income, std::string category, double multiplier)
        : m_Income(std::move(income)), m_Category(std::move(category)), m_Multiplier(multiplier) {}
    // Asks for the income at every call, so the amount follows the player's current income. The
    // function must not be empty, or the call throws.
    ProjectUtils::BigNumber GetReward() const override { return m_Income(m_Category) * m_Multiplier; }

private:
    MonthlyIncome m_Income;
    std::string m_Category;
    double m_Multiplier;
};

// The bonus: 10 x the job's and 10 x the businesses' monthly income, at least 2000 coins, worked
// out anew at every call.
class RewardCounter final : public TimedBonusSystem::IRewardCounter {
public:
    static constexpr double MinReward = 2000.0;
    static constexpr double IncomeMultiplier = 10.0;

    explicit RewardCounter(IncomeCoinsRewardComponent::MonthlyIncome income);
    RewardSystem::RewardPtr GetReward() const override { return m_Counter.GetReward(); }

private:
    TimedBonusSystem::CoinsRewardCounter m_Counter;
};

// Told after a bonus has been granted. By then IsFired is already false and the reward has gone to
// the consumer.
class IActivatorHandler {
public:
    virtual ~IActivatorHandler() = default;
    virtual void OnActivated() = 0;
};

// Grants the due bonus once.
class Activator {
public:
    Activator(std::shared_ptr<RewardedNotification> notification,
              std::shared_ptr<RewardSystem::RewardConsumer> consumer,
              std::shared_ptr<const TimedBonusSystem::IRewardCounter> counter,
              std::vector<std::shared_ptr<IActivatorHandler>> handlers);

    bool HasReward() const { return m_Notification->IsFired(); }
    // Only a preview: the bonus stays due, and it answers even when nothing is due. Activate works
    // out the amount again for itself.
    RewardSystem::RewardPtr GetReward() const { return m_Counter->GetReward(); }
    // Does nothing unless the bonus is due. The handlers run last, in the order of the list.
    void Activate();

private:
    std::shared_ptr<RewardedNotification> m_Notification;
    std::shared_ptr<RewardSystem::RewardConsumer> m_Consumer;
    std::shared_ptr<const TimedBonusSystem::IRewardCounter> m_Counter;
    std::vector<std::shared_ptr<IActivatorHandler>> m_Handlers;
};

struct State {
    // Unix seconds of a fire time on server time; 0: none.
    std::int64_t NotificationTimeStamp = 0;
};

// Names the field to be saved; a field added to State has to be listed here as well.
SAVE_RECORD(State, NotificationTimeStamp)

// "RetentionBonus": the fire time two days after the save, read back as the fire time.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    // Identifies the record in existing saves, so changing it would orphan the timestamps stored
    // under the old key.
    static constexpr std::string_view SaveKey = "RetentionBonus";

    SaveHandler(std::shared_ptr<RewardedNotification> notification,
                std::shared_ptr<const RewardedNotificationScheduler> scheduler);

    State GetState() const;
    void SetState(const std::optional<State>& state);
    // Clears both the due flag and a waiting fire time, so a restarted game does not inherit the
    // bonus of the previous one.
    void Restart(const SaveSystem::RestartSettings&) override { m_Notification->Reset(); }

private:
    std::shared_ptr<RewardedNotification> m_Notification;
    std::shared_ptr<const RewardedNotificationScheduler> m_Scheduler;
};

// Arms the bonus on pause and settles it on resume. If server time is not yet back on resume, the
// fire time is kept for ServerTimeHandler.
class SessionHandler final : public ProjectUtils::ISessionHandler {
public:
    SessionHandler(std::shared_ptr<RewardedNotification> notification,
                   std::shared_ptr<const RewardedNotificationScheduler> scheduler);
    void OnPauseSession() override;
    void OnResumeSession(ProjectUtils::SessionStatus) override { m_Notification->Resume(); }

private:
    std::shared_ptr<RewardedNotification> m_Notification;
    std::shared_ptr<const RewardedNotificationScheduler> m_Scheduler;
};

class ServerTimeHandler final : public TimeUtils::IServerTimeHandler {
public:
    explicit ServerTimeHandler(std::shared_ptr<RewardedNotification> notification)
        : m_Notification(std::move(notification)) {}
    // Covers the session or save that resumed before server time was known. The argument is not
    // needed, because Resume reads the time itself; with no fire time waiting the call changes
    // nothing.
    void OnSynced(std::int64_t) override { m_Notification->Resume(); }
    // Nothing to undo: a waiting fire time simply stays until the next sync, and a due bonus stays
    // due.
    void OnOutOfSync() override {}

private:
    std::shared_ptr<RewardedNotification> m_Notification;
};

// Opens the bonus dialog on entering the main screen while the bonus is due.
class Task final : public GameTasks::ITask {
public:
    static constexpr std::string_view DialogName = "RewardedNotification";

    Task(std::shared_ptr<const RewardedNotification> notification,
         std::shared_ptr<GameView::DialogManager> dialogs);

    int Priority() const override { return 0; }
    bool IsReady(std::string_view location) override;
    void Start(std::string_view) override { m_DialogManager->Open(DialogName); }
    // Looks at whether the manager has a dialog open, not at whether the bonus was collected.
    bool IsCompleted() override { return !m_DialogManager->IsOpened(); }
    // The bonus can fall due again after a later absence, so the task asks to stay after it has
    // run once.
    bool DoNotRemove() const override { return true; }

private:
    std::shared_ptr<const RewardedNotification> m_Notification;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

}  // namespace RewardedNotificationSystem
