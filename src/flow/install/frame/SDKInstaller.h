#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// The outside services. None of them is built yet, so only their keys are bound.
class SDKInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectUtils
