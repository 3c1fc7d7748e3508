/*
 * Keeps the permission answer, the channels and the planned notifications in memory and mirrors
 * them to one JSON file. Each change goes to memory first and then through Write, which rebuilds
 * the whole text and replaces the file if the text differs from m_Written. The constructor
 * restores only the permission; channels and plans start empty, so a caller registers and
 * schedules them again in each run, and the first differing write replaces the old lists.
 */
#include "platform/notifications/NotificationService.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/Files.h"

namespace platform {

namespace {

// These names are the file format as well as log text: the constructor compares the saved string
// with them, so renaming one makes earlier answers unreadable.
std::string_view PermissionName(NotificationPermission permission) {
    switch (permission) {
        case NotificationPermission::Allowed:
            return "Allowed";
        case NotificationPermission::Denied:
            return "Denied";
        case NotificationPermission::NotRequested:
            break;
    }
    return "NotRequested";
}

// Pads with zeros to a fixed width, so 5 March 2024 at 7:04:09 becomes "2024-03-05 07:04:09". The
// text carries no time zone.
std::string TimeText(const LocalDateTime& time) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year, time.Month, time.Day, time.Hour,
                       time.Minute, time.Second);
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path dataFolder,
                                           std::shared_ptr<const ISettings> settings)
    : m_File(std::move(dataFolder) / std::string(FileName)), m_Settings(std::move(settings)) {
    // The answer survives the run, as the operating system keeps it.
    // Anything but the file it wrote is set aside: the next write makes a fresh one.
    if (FileRead read = ReadDataFile(m_File)) {
        // The raw bytes are kept, not a parsed form, because Write compares them with its own
        // output.
        m_Written = std::move(read.Bytes);
    }
    // With exceptions turned off, empty or malformed text gives a discarded value, which
    // is_object() rejects below.
    const nlohmann::json saved = nlohmann::json::parse(m_Written, nullptr, false);
    if (saved.is_object() && saved.contains("Permission") && saved["Permission"].is_string()) {
        const std::string name = saved["Permission"].get<std::string>();
        // Only real answers are looked for. Any other name leaves NotRequested in place, so the
        // next request is answered anew.
        for (auto permission : {NotificationPermission::Allowed, NotificationPermission::Denied}) {
            if (name == PermissionName(permission)) {
                m_Permission = permission;
            }
        }
    }
}

int DesktopNotifications::ReadApiLevel() const {
    if (!m_Settings || !m_Settings->Has(ApiLevelSetting)) {
        return DefaultApiLevel;
    }
    const std::string text = m_Settings->GetString(ApiLevelSetting);
    int level = 0;
    // The whole text must be a positive int. "33" passes; "33a" stops early, " 33" and "+33" are
    // not accepted by from_chars, and an overflowing number sets an error.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    if (error != std::errc() || end != text.data() + text.size() || level <= 0) {
        throw std::runtime_error("the device's API level cannot be read");
    }
    return level;
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Removing the earlier entry keeps each Id unique; the new one goes to the end of the list, so
    // registering again can change the order in the file.
    std::erase_if(m_Channels, [&](const NotificationChannel& kept) { return kept.Id == channel.Id; });
    m_Channels.push_back(channel);
    Write();
}

void DesktopNotifications::RequestPermission() {
    // The first answer stands, also across runs, so changing the setting later has no effect while
    // the file holds an answer.
    if (m_Permission != NotificationPermission::NotRequested) {
        return;
    }
    const bool denied = m_Settings && m_Settings->GetString(PermissionSetting) == "denied";
    m_Permission = denied ? NotificationPermission::Denied : NotificationPermission::Allowed;
    engine::Log::Info(std::string("Notifications: permission ") + std::string(PermissionName(m_Permission)));
    Write();
}

void DesktopNotifications::Schedule(const ScheduledNotification& notification) {
    // Entries are appended as they come: equal ones are kept twice, and neither the permission nor
    // the channel is consulted.
    m_Scheduled.push_back(notification);
    engine::Log::Info("Notifications: \"" + notification.Title + "\" at " + TimeText(notification.FireTime) +
                      " on " + notification.Channel);
    Write();
}

void DesktopNotifications::CancelAll() {
    m_Scheduled.clear();
    Write();
}

void DesktopNotifications::Write() {
    // Starting from an explicit array makes an empty list come out as [] instead of null.
    nlohmann::json channels = nlohmann::json::array();
    for (const auto& channel : m_Channels) {
        channels.push_back({{"Id", channel.Id},
                            {"Name", channel.Name},
                            {"Description", channel.Description},
                            {"Importance", channel.Importance}});
    }
    nlohmann::json scheduled = nlohmann::json::array();
    for (const auto& notification : m_Scheduled) {
        scheduled.push_back({{"Channel", notification.Channel},
                             {"Title", notification.Title},
                             {"Text", notification.Text},
                             {"SmallIcon", notification.SmallIcon},
                             {"LargeIcon", notification.LargeIcon},
                             {"FireTime", TimeText(notification.FireTime)}});
    }
    const nlohmann::json file{
        {"Permission", PermissionName(m_Permission)}, {"Channels", channels}, {"Notifications", scheduled}};
    // dump throws on strings that are not valid UTF-8; by then the change is already in memory.
    std::string text = file.dump(2);
    // A call that changes nothing (a channel registered again, an empty plan cancelled) leaves the
    // file alone: each write syncs twice, and start-up makes several.
    if (text == m_Written) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(m_File.parent_path(), error);
    if (WriteFileAtomically(m_File, text, error)) {
        // Updated only after a successful write, so after a failure the next call tries again even
        // if it changes nothing.
        m_Written = std::move(text);
    }
}

}  // namespace platform
