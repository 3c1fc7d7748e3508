#pragma once

#include "di/Container.h"
#include "di/IInstaller.h"

namespace ItemsView {

// The job and course speed-up infos, the reward settings (2 months a video, 1 a ticket), the
// quit grants and the quit panel's template.
class ItemRewardsInstaller final : public di::IInstaller {
public:
    static constexpr std::uint32_t PeriodsForVideo = 2;
    static constexpr std::uint32_t PeriodsForTickets = 1;
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsView
