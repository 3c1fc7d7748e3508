#pragma once

#include "di/Container.h"

namespace Ads {

// The rewarded-video pass, on the device's clock with a cooldown of 30 s.
class VideoPassInstaller final : public di::IInstaller {
public:
    static constexpr double CooldownSeconds = 30.0;

    void InstallBindings(di::Container& container) override;
};

}  // namespace Ads
