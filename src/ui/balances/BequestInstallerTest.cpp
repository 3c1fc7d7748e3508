/*
 * Checks the bequest twice: resolved through the container with default settings, where it equals
 * an empty BigNumber, and built by hand with a multiplier.
 */
#include "ui/balances/BequestInstaller.h"

#include <gtest/gtest.h>

#include <memory>

#include "di/Container.h"

namespace ProjectConfig {
namespace {

TEST(BequestInstallerTest, TheBequestIsTheBalanceTimesTheMultiplierAndHiddenInTheGame) {
    di::Container container;
    auto balance = std::make_shared<GameCore::Balance>();
    balance->Set(ProjectUtils::BigNumber(1001));
    container.Bind<GameCore::Balance>().FromInstance(balance);
    container.Bind<ProjectUtils::BequestSettings>().FromInstance(
        std::make_shared<ProjectUtils::BequestSettings>());
    container.Install<BequestInstaller>();
    EXPECT_EQ(container.Resolve<GameView::BequestProviderBehaviour::IBequest>()->Value(),
              ProjectUtils::BigNumber());

    // Shares the balance of 1001 set above: 1001 * 0.5 is 500.5, and the expected amount is the
    // whole number 500.
    BequestInstaller::Bequest half(balance, std::make_shared<ProjectUtils::BequestSettings>(0.5));
    EXPECT_EQ(half.Value(), ProjectUtils::BigNumber(500));
}

}  // namespace
}  // namespace ProjectConfig
