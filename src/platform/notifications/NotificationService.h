#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clocks.h"
#include "platform/Settings.h"

namespace platform {

// What the operating system has recorded of the player's answer to the permission request.
enum class NotificationPermission { NotRequested, Allowed, Denied };

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    // 3: the default importance.
    int Importance = 3;
};

// One notification to post at a moment of the device's local time.
struct ScheduledNotification {
    std::string Channel;
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    LocalDateTime FireTime;
};

// The phone's local notifications.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    // Throws when the level cannot be read.
    virtual int ReadApiLevel() const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual NotificationPermission GetPermission() const = 0;
    // Asks the player; the answer is recorded at once or some frames later.
    virtual void RequestPermission() = 0;
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    // Every scheduled and shown notification of the app.
    virtual void CancelAll() = 0;
};

// The desktop stand-in: nothing is shown. The channel, the answer and the plan are kept in
// FileName in the data folder and each plan is logged. The player's answer is the setting
// PermissionSetting ("denied" refuses, anything else allows), the API level the setting
// ApiLevelSetting (33 when not set; a value that is not a number cannot be read).
class DesktopNotifications final : public INotificationService {
public:
    static constexpr std::string_view FileName = "notifications.json";
    static constexpr std::string_view PermissionSetting = "NotificationsPermission";
    static constexpr std::string_view ApiLevelSetting = "NotificationsApiLevel";
    static constexpr int DefaultApiLevel = 33;

    DesktopNotifications(std::filesystem::path dataFolder, std::shared_ptr<const ISettings> settings);

    int ReadApiLevel() const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    NotificationPermission GetPermission() const override { return m_Permission; }
    void RequestPermission() override;
    void Schedule(const ScheduledNotification& notification) override;
    void CancelAll() override;

    const std::vector<ScheduledNotification>& Scheduled() const { return m_Scheduled; }
    const std::vector<NotificationChannel>& Channels() const { return m_Channels; }

private:
    void Write();

    std::filesystem::path m_File;
    std::shared_ptr<const ISettings> m_Settings;
    NotificationPermission m_Permission = NotificationPermission::NotRequested;
    std::vector<NotificationChannel> m_Channels;
    std::vector<ScheduledNotification> m_Scheduled;
    // What the file holds, as read or last written.
    std::string m_Written;
};

}  // namespace platform
