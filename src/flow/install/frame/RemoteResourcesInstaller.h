#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// Balance tables through the resources, and the checks a downloaded bundle must pass. The
// downloads themselves join here when they exist.
class RemoteResourcesInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
