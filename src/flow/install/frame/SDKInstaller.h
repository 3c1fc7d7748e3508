#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// The outside services: their keys, and the start-up service that learns the player's region.
class SDKInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
