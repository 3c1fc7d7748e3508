#pragma once

#include <chrono>

#include "di/Container.h"

namespace RewardedNotificationSystem {

// The return bonus, whole; no list of the game installs it.
class RewardedNotificationInstaller final : public di::IInstaller {
public:
    static constexpr std::chrono::hours Duration{2 * 24};

    void InstallBindings(di::Container& container) override;
};

}  // namespace RewardedNotificationSystem
