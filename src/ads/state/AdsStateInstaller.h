#pragma once

#include "di/Container.h"

namespace Ads {

// The ad state, before every ad feature, and its record "Ads".
class AdsStateInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Ads
