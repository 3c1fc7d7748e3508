#pragma once

#include <chrono>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "values/BigNumber.h"

namespace ProjectConfig {

// The money machine: its energy, coins per tap, level, refill countdown, x2 income and record, its
// screen and its button on the main view. Its videos and the business share of an upgrade come
// with their features.
class VizoradoConfigurator final : public di::IInstaller {
public:
    static constexpr int MaxEnergy = 300;
    static constexpr int AutoClicksCountPerSecond = 3;
    static constexpr double JobIncomeMultiplier = 0.0003333333333333333;
    static constexpr double LastBusinessIncomeMultiplier = 0.05;
    static constexpr double BusinessIncomeMultiplier = 0.05;
    static constexpr std::chrono::minutes Cooldown{2};
    static const ProjectUtils::BigNumber DefaultIncomePerClick;
    static const ProjectUtils::BigNumber MinIncomeGrowth;

    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
