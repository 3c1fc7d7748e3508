#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// The outside services: their keys, the start-up service that learns the player's region, and
// the analytics and attribution services, each with its start-up service and its reporters
// (desktop stand-ins that write what they would send).
class SDKInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
