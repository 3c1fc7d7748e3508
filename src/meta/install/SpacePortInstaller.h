#pragma once

#include <chrono>
#include <cstdint>

#include "di/Container.h"

namespace SpacePortDialog {

// The spaceport: its state and timer, the price, the builder with its handlers, the visits of the
// meta scene, the speed-up and the three dialogs.
class SpacePortInstaller final : public di::IInstaller {
public:
    static constexpr std::chrono::hours BuildDuration{24};
    static constexpr double BuildCost = 250'000'000.0;
    static constexpr std::uint32_t BuildStars = 20;

    void InstallBindings(di::Container& container) override;
};

}  // namespace SpacePortDialog
