#pragma once

#include <cstdint>

#include "di/Container.h"

namespace Ads {

// The ad clock and its handlers, the interstitials under the game's conditions and time rules with
// their handlers and task, the rewarded videos' handlers and launch, the revenue handlers with the
// batched rewarded revenue and its record, the ad-view milestones, the banner's policy (its
// controller, conditions, markers on the game scene and the banner-free layers) and the safe area
// that keeps the interface clear of the banner.
class AdsInstaller final : public di::IInstaller {
public:
    static constexpr std::uint32_t JobCategoryIndex = 1;

    void InstallBindings(di::Container& container) override;
};

// The ad-mediation service (the desktop stand-in) and what stands on it: the service start, the
// ads and their loaders, the banner and its loader, the cascade's experiment and the
// store-version gate. The SDK installer runs it.
class AdsSdkBindings {
public:
    static void Install(di::Container& container);
};

}  // namespace Ads
