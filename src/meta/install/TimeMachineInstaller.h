#pragma once

#include <chrono>

#include "di/Container.h"

namespace TimeMachineSystem {

// The time machine, all but its offer, which nothing in this game makes.
class TimeMachineInstaller final : public di::IInstaller {
public:
    static constexpr std::chrono::hours TimeMachineAvailabilityDuration{2};
    static constexpr bool TimeMachineCanBeActivated = false;

    void InstallBindings(di::Container& container) override;
};

}  // namespace TimeMachineSystem
