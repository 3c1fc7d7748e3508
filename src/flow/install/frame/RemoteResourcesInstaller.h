#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// Balance tables through the resources. The downloaded bundles join here when they exist.
class RemoteResourcesInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
