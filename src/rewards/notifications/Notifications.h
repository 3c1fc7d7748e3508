#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "platform/Clocks.h"
#include "platform/notifications/NotificationService.h"
#include "util/localization/Localization.h"

namespace PushNotifications {

// A local date and time as seconds on a naive local time line (no time-zone changes), so that
// plans can add days and compare moments.
std::int64_t ToLocalSeconds(const platform::LocalDateTime& time);
platform::LocalDateTime FromLocalSeconds(std::int64_t seconds);

struct NotificationsNames {
    static constexpr std::string_view Daily = "DailyNotification";
    static constexpr std::string_view Meta = "MetaNotification";
    static constexpr std::string_view LongAway = "LongAwayNotification";
    static constexpr std::string_view Rewarded = "RewardedNotification";
    static constexpr std::string_view ChannelId = "Quenby";
};

// The notification service as the game uses it.
class INotifications {
public:
    virtual ~INotifications() = default;
    // The player has been asked, whatever the answer.
    virtual bool IsAuthorized() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Authorize() = 0;
    virtual void UnscheduleAll() = 0;
    virtual void ScheduleOnceAfter(std::string_view pushID, std::chrono::seconds afterDuration) = 0;
    virtual void ScheduleOnceAt(std::string_view pushID, const platform::LocalDateTime& atTime) = 0;
    virtual bool EveryDayNotificationsSupported() const = 0;
    virtual void ScheduleEveryDay(std::string_view pushID, std::chrono::seconds duration) = 0;
};

// The texts of a notification, looked up when it is scheduled.
class NotificationsText {
public:
    static constexpr std::string_view KeyPrefix = "PushNotifications/";
    static constexpr std::string_view TitleSuffix = ".Title";

    NotificationsText(std::shared_ptr<const LocalizationUtils::Localization> localization,
                      std::string androidChannelName);

    const std::string& GetAndroidChannelName() const { return m_AndroidChannelName; }
    const std::string& GetAndroidChannelDescription() const { return m_AndroidChannelName; }
    // The channel name when the title key is missing.
    std::string GetNotificationTitle(std::string_view pushID) const;
    // Empty when the key is missing.
    std::string GetNotificationText(std::string_view pushID) const;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_AndroidChannelName;
};

// Through the operating system's service, on the channel "Quenby".
class AndroidNotifications final : public INotifications {
public:
    static constexpr std::string_view SmallIcon = "notifications_small_icon";
    static constexpr std::string_view LargeIcon = "notifications_large_icon";

    AndroidNotifications(std::shared_ptr<platform::INotificationService> service,
                         std::shared_ptr<const NotificationsText> texts,
                         std::shared_ptr<const platform::ILocalClock> localClock);

    bool IsAuthorized() const override;
    bool IsEnabled() const override;
    void Authorize() override;
    void UnscheduleAll() override;
    void ScheduleOnceAfter(std::string_view pushID, std::chrono::seconds afterDuration) override;
    void ScheduleOnceAt(std::string_view pushID, const platform::LocalDateTime& atTime) override;
    bool EveryDayNotificationsSupported() const override { return false; }
    void ScheduleEveryDay(std::string_view, std::chrono::seconds) override {}

private:
    std::shared_ptr<platform::INotificationService> m_Service;
    std::shared_ptr<const NotificationsText> m_Texts;
    std::shared_ptr<const platform::ILocalClock> m_LocalClock;
};

// The permission record, saved under "PushNotifications".
struct State {
    // Unix seconds of the last request, device clock.
    std::int64_t LastRequestTimeStamp = 0;
    std::uint32_t RequestsCount = 0;
    // The player accepted in the game's own dialog (devices without a run-time permission).
    bool IsNotificationsEnabled = false;

    void ReportRequest(std::int64_t unixSeconds) {
        LastRequestTimeStamp = unixSeconds;
        ++RequestsCount;
    }
};

SAVE_RECORD(State, LastRequestTimeStamp, RequestsCount, IsNotificationsEnabled)

// Devices below API level 33 have no run-time permission: the game's own dialog is the consent.
class StateNotificationsDecorator final : public INotifications {
public:
    StateNotificationsDecorator(std::shared_ptr<INotifications> inner, std::shared_ptr<State> state);

    bool IsAuthorized() const override { return m_State->IsNotificationsEnabled; }
    bool IsEnabled() const override { return m_State->IsNotificationsEnabled; }
    void Authorize() override { m_State->IsNotificationsEnabled = true; }
    void UnscheduleAll() override { m_Inner->UnscheduleAll(); }
    void ScheduleOnceAfter(std::string_view pushID, std::chrono::seconds afterDuration) override {
        m_Inner->ScheduleOnceAfter(pushID, afterDuration);
    }
    void ScheduleOnceAt(std::string_view pushID, const platform::LocalDateTime& atTime) override {
        m_Inner->ScheduleOnceAt(pushID, atTime);
    }
    bool EveryDayNotificationsSupported() const override { return m_Inner->EveryDayNotificationsSupported(); }
    void ScheduleEveryDay(std::string_view pushID, std::chrono::seconds duration) override {
        m_Inner->ScheduleEveryDay(pushID, duration);
    }

private:
    std::shared_ptr<INotifications> m_Inner;
    std::shared_ptr<State> m_State;
};

// Posts nothing; asking only marks the player as asked.
class NoNotifications final : public INotifications {
public:
    bool IsAuthorized() const override { return m_IsAuthorized; }
    bool IsEnabled() const override { return false; }
    void Authorize() override { m_IsAuthorized = true; }
    void UnscheduleAll() override {}
    void ScheduleOnceAfter(std::string_view, std::chrono::seconds) override {}
    void ScheduleOnceAt(std::string_view, const platform::LocalDateTime&) override {}
    bool EveryDayNotificationsSupported() const override { return false; }
    void ScheduleEveryDay(std::string_view, std::chrono::seconds) override {}

private:
    bool m_IsAuthorized = false;
};

// The permission record survives every new life.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "PushNotifications";

    using Inject = di::Deps<State>;
    explicit SaveHandler(std::shared_ptr<State> state);

    State GetState() const { return *m_State; }
    // The time of the last request is held to the clock's dates, so that the time since it fits.
    void SetState(const std::optional<State>& state);
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<State> m_State;
};

}  // namespace PushNotifications
