#pragma once

#include <chrono>

#include "di/Container.h"

namespace PushNotifications {

// The reminders planned on every pause and their permission record.
class PushNotificationsInstaller final : public di::IInstaller {
public:
    static constexpr std::chrono::hours NotificationDayTime{12};
    static constexpr std::chrono::hours MetaOffset{2 * 24};
    static constexpr std::chrono::hours LongAwayOffsets[] = {
        std::chrono::hours(3 * 24), std::chrono::hours(14 * 24), std::chrono::hours(30 * 24),
        std::chrono::hours(180 * 24)};
    // The first level with a run-time permission; taken when the level cannot be read.
    static constexpr int RuntimePermissionApiLevel = 33;

    void InstallBindings(di::Container& container) override;
};

// The repeated permission request on entering the main screen.
class NotificationAuthorizationInstaller final : public di::IInstaller {
public:
    static constexpr std::chrono::hours RepeatInterval{3 * 24};

    void InstallBindings(di::Container& container) override;
};

}  // namespace PushNotifications
