#pragma once

#include "di/Container.h"

namespace Statistics {

// The routing of analytics reports: the three fan-outs over the reporters the SDK installer bound
// before, what features report through, the user properties and the purchase totals.
class StatisticsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace Statistics
