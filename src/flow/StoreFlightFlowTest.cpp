#include <gtest/gtest.h>

#include "flow/testing/NewLifeTest.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "shell/navigation/GameNavigator.h"
#include "store/activation/StoreItemsManager.h"

namespace ProjectUtils {
namespace {

using StoreFlightFlowTest = Testing::NewLifeTest;

// A granted item's reward flies from its cell while the store shows it; another item's does not.
TEST_F(StoreFlightFlowTest, ABoughtItemsRewardFliesFromItsShownCell) {
    Resolve<GameView::GameNavigator>()->OpenCoinsStore();
    Game->Tick(40);
    auto flights = Resolve<RewardSystem::RewardAnimationLauncher>();
    auto store = Resolve<StoreItemsActivation::StoreItemsManager>();
    ASSERT_FALSE(flights->IsAnimating());
    store->Activate("House5");
    EXPECT_FALSE(flights->IsAnimating()) << "no cell of it is shown";
    store->Activate("Coins1");
    EXPECT_TRUE(flights->IsAnimating());
    for (int i = 0; i < 600 && flights->IsAnimating(); ++i) {
        Game->Tick();
    }
    EXPECT_FALSE(flights->IsAnimating());
}

}  // namespace
}  // namespace ProjectUtils
