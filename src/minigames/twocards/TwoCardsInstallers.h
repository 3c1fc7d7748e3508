/*
 * Declares the installers that wire the two-cards games into a container; the coins one also holds
 * the two constants that size its reward.
 */
#pragma once

#include <memory>

#include "di/IInstaller.h"
#include "rewards/bonuses/view/CoinsRewardIconSpriteAtlas.h"
#include "values/BigNumber.h"

namespace ProjectConfig {

// What every two-cards game shares, and the stars game.
class TwoCardIntegrationInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

class TwoCardTicketsIntegrationInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

class TwoCardCoinsIntegrationInstaller final : public di::IInstaller {
public:
    // Paid while the monthly job income is at most 1000, as 1000 * 5 = 5000.
    static constexpr double MinReward = 5000;
    static constexpr double Multiplier = 5;
    static std::shared_ptr<DailyBonusView::CoinsRewardIconSpriteAtlas> GetAtlas();
    void InstallBindings(di::Container& container) override;
};

}  // namespace ProjectConfig
