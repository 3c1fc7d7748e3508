/*
 * Checks when rewards count as useless, with the resolvers wired by their real installer. In the
 * table each case prepares a life, installs the resolvers, builds a reward and compares the
 * answer. Many cases stand beside a neighbour that differs in one fact, such as a booster held for
 * an hour and one held without limit. Two further tests keep one StateResolver while the life
 * changes under it, which exercises the answers it keeps, and leave the optional features unbound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/items/IInventoryItem.h"
#include "core/items/ItemsFactory.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/model/WelfareReward.h"
#include "rewards/model/WinPosSpinsReward.h"
#include "rewards/resolvers/RewardStateResolverInstaller.h"
#include "rewards/resolvers/StateResolver.h"
#include "rewards/testing/RewardsLife.h"

namespace RewardSystem {
namespace {

using ProjectUtils::BigNumber;
using ProjectUtils::Duration;
using Life = Testing::RewardsLife;

// The booster resolvers decide by the name and do not read the duration, so a day serves as a
// filler.
RewardPtr Booster(const char* name, Duration duration = Duration::Days(1)) {
    return std::make_shared<BoosterReward>(name, duration);
}

void Unlimited(Life& life, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        life.Boosters->SetUnlimited(name);
    }
}

// Builds the item by name through the default factory, so it carries the category and level of the
// catalogue that the resolvers compare with. The name has to be one the factory makes as an
// inventory item, as the cast gives null for another type.
void Hold(Life& life, const char* name) {
    const auto factory = GameCore::ItemsFactory::CreateDefault(life.Catalogue.Inventory, life.Catalogue.Jobs,
                                                               life.Catalogue.Education);
    life.Inventory->AddItem(std::dynamic_pointer_cast<const GameCore::IInventoryItem>(factory->Create(name)));
}

struct UselessCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    const char* Label;
    // Puts the life into the state under test; an empty function is skipped.
    std::function<void(Life&)> Given;
    // A function and not a finished reward, because the table is built before the tests run; the
    // reward is then made inside its own test.
    std::function<RewardPtr()> Reward;
    bool Useless;
};

class UsefulnessTest : public ::testing::TestWithParam<UselessCase> {};

// Given runs before the installer, so the resolvers are created over a state that is already in
// place. Changes made after they exist are left to the test of one resolver asked repeatedly.
TEST_P(UsefulnessTest, ARewardIsUselessWhenItWouldGiveNothingNow) {
    const UselessCase& c = GetParam();
    Life life;
    if (c.Given) {
        c.Given(life);
    }
    life.Container.Install<RewardStateResolverInstaller>();
    EXPECT_EQ(life.Container.Resolve<StateResolver>()->IsUseless(c.Reward()), c.Useless);
}

auto Nothing = [](Life&) {};

// Boosters are tried both timed and unlimited because the rules differ by reward. A booster or
// life time reward is useless only against an effect kept for good, so an hour of Business or
// Immortal leaves it useful. The welfare reward is already useless while both values are frozen
// for an hour, and useful when only health is. The inventory pair shows that levels are compared
// and not names: Food3 makes PremiumFood1 useless, Food1 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsefulnessTest,
    ::testing::Values(
        UselessCase{"emptyBundle", Nothing, [] { return std::make_shared<BundleReward>(); }, true},
        UselessCase{"emptyReward", Nothing, [] { return EmptyReward::Instance(); }, false},
        UselessCase{"coins",
                    [](Life& l) {
                        // Boosters that raise income leave a coins reward as useful as before.
                        Unlimited(l, {"Income", "FullIncomeX2"});
                    },
                    [] { return std::make_shared<CoinsReward>(BigNumber(5)); }, false},
        UselessCase{"starsTicketsAndSpinsAlwaysGive", Nothing,
                    [] {
                        return std::make_shared<BundleReward>(
                            BundleReward{std::make_shared<StarsReward>(), std::make_shared<TicketsReward>(1),
                                         std::make_shared<WinPosSpinsReward>(1)});
                    },
                    false},
        UselessCase{"boosterHeldUnlimited", [](Life& l) { Unlimited(l, {"Business"}); },
                    [] { return Booster("Business"); }, true},
        UselessCase{"boosterHeldTimed",
                    [](Life& l) { l.Boosters->AddDuration("Business", std::chrono::hours(1), false); },
                    [] { return Booster("Business"); }, false},
        UselessCase{"unlimitedBoosterAndCoins", [](Life& l) { Unlimited(l, {"Business"}); },
                    [] {
                        // The Business part alone would be useless; the coins make the whole
                        // bundle worth giving.
                        return std::make_shared<BundleReward>(
                            BundleReward{Booster("Business"), std::make_shared<CoinsReward>(BigNumber(1))});
                    },
                    false},
        UselessCase{"bundleOfUselessParts",
                    [](Life& l) {
                        Unlimited(l, {"Business", "Immortal"});
                    },
                    [] {
                        // The second part is a bundle itself, so the answer is true only if the
                        // check goes down into it and finds Immortal held as well.
                        return std::make_shared<BundleReward>(
                            BundleReward{Booster("Business"),
                                         std::make_shared<BundleReward>(BundleReward{Booster("Immortal")})});
                    },
                    true},
        UselessCase{"healthKeptForGoodByImmortal", [](Life& l) { Unlimited(l, {"Immortal"}); },
                    [] { return Booster("Health"); }, true},
        UselessCase{"welfare100NeedsBothKeptForGood", [](Life& l) { Unlimited(l, {"Health"}); },
                    [] { return Booster("Welfare100"); }, false},
        UselessCase{"welfare100BothKeptForGood",
                    [](Life& l) {
                        // Welfare100 keeps two values, and both have to be kept for good. With
                        // Health alone, as in the case before, the reward would still add
                        // happiness.
                        Unlimited(l, {"Health", "Happiness"});
                    },
                    [] { return Booster("Welfare100"); }, true},
        UselessCase{"incomeDoubledForGoodEverywhere", [](Life& l) { Unlimited(l, {"FullIncomeX2"}); },
                    [] { return Booster("JobIncomeX2"); }, true},
        UselessCase{"fullIncomeWithOnlyJobsDoubled", [](Life& l) { Unlimited(l, {"JobIncomeX2"}); },
                    [] { return Booster("FullIncomeX2"); }, false},
        UselessCase{"lifeTimeWhileImmortalForGood", [](Life& l) { Unlimited(l, {"Immortal"}); },
                    [] { return std::make_shared<LifeTimeReward>(12.0); }, true},
        UselessCase{"lifeTimeWhileImmortalForAWhile",
                    [](Life& l) { l.Boosters->AddDuration("Immortal", std::chrono::hours(1), false); },
                    [] { return std::make_shared<LifeTimeReward>(12.0); }, false},
        UselessCase{"welfareWhileBothFrozen",
                    [](Life& l) { l.Boosters->AddDuration("Welfare100", std::chrono::hours(1), false); },
                    [] { return std::make_shared<WelfareReward>(); }, true},
        UselessCase{"welfareWhileOnlyHealthFrozen",
                    [](Life& l) { l.Boosters->AddDuration("Health", std::chrono::hours(1), false); },
                    [] { return std::make_shared<WelfareReward>(); }, false},
        UselessCase{"noAdsOnceSwitchedOff", [](Life& l) { l.Interstitials->Enabled = false; },
                    [] { return std::make_shared<NoAdsReward>(); }, true},
        UselessCase{"noAdsWhileShown", Nothing, [] { return std::make_shared<NoAdsReward>(); }, false},
        UselessCase{"inventoryLevelHeld", [](Life& l) { Hold(l, "Food3"); },
                    [] { return std::make_shared<ItemReward>("PremiumFood1"); }, true},
        UselessCase{"inventoryLevelBelow", [](Life& l) { Hold(l, "Food1"); },
                    [] { return std::make_shared<ItemReward>("PremiumFood1"); }, false},
        UselessCase{"courseDone",
                    [](Life& l) {
                        // Holding the course is needed as well as the periods; the resolver asks
                        // the inventory first.
                        Hold(l, "Education1");
                        // Six periods reach the length of this course, which makes the reward
                        // useless.
                        l.Experience->Periods["Education1"] = 6;
                    },
                    [] { return std::make_shared<ItemReward>("Education1"); }, true},
        UselessCase{"courseUnderWay",
                    [](Life& l) {
                        Hold(l, "Education1");
                        // One period short of the six in the case above, so the reward still gives
                        // something.
                        l.Experience->Periods["Education1"] = 5;
                    },
                    [] { return std::make_shared<ItemReward>("Education1"); }, false},
        UselessCase{"carCollected", [](Life& l) { l.Cars->Collect("Car1"); },
                    [] { return std::make_shared<ItemReward>("Car1"); }, true},
        UselessCase{"houseCollected", [](Life& l) { l.Houses->Collect("House1"); },
                    [] { return std::make_shared<ItemReward>("House1"); }, true},
        UselessCase{"unknownItem", Nothing, [] { return std::make_shared<ItemReward>("Nothing"); }, false}),
    [](const ::testing::TestParamInfo<UselessCase>& info) { return std::string(info.param.Label); });

// One resolver asked again and again, as the goals' badges ask it: each answer follows the
// boosters as they change, whichever kinds and boosters were asked between.
TEST(UsefulnessTest, OneResolverAskedOnFollowsTheBoostersAndTheKinds) {
    Life life;
    life.Container.Install<RewardStateResolverInstaller>();
    const auto resolver = life.Container.Resolve<StateResolver>();
    // The rewards are made once and asked again, so an answer can change only because the life
    // did.
    const RewardPtr jobIncome = Booster("JobIncomeX2");
    const RewardPtr health = Booster("Health");
    const RewardPtr car = std::make_shared<ItemReward>("Car1");
    // Asking about two boosters and then an item makes the resolver replace the kind it remembers,
    // and the kept booster answers as well, before the first change.
    EXPECT_FALSE(resolver->IsUseless(jobIncome));
    EXPECT_FALSE(resolver->IsUseless(health));
    EXPECT_FALSE(resolver->IsUseless(car));
    // FullIncomeX2 covers the job income too, so that reward turns useless though JobIncomeX2
    // itself is not held. Health is no income and stays useful.
    Unlimited(life, {"FullIncomeX2"});
    EXPECT_TRUE(resolver->IsUseless(jobIncome));
    EXPECT_FALSE(resolver->IsUseless(health));
    // Immortal keeps health for good, so the health reward turns useless through the welfare map.
    Unlimited(life, {"Immortal"});
    EXPECT_TRUE(resolver->IsUseless(health));
    life.Cars->Collect("Car1");
    EXPECT_TRUE(resolver->IsUseless(car));
    // Asked again after health and the car, to show that the questions between did not leave a
    // wrong answer behind.
    EXPECT_TRUE(resolver->IsUseless(jobIncome));
    // The job income was the last booster asked and its kept answer is true. Restoring an empty
    // state has to move the revision, or that answer would be given again for boosters that are
    // gone.
    life.Boosters->RestoreState({});
    EXPECT_FALSE(resolver->IsUseless(jobIncome)) << "a new life's boosters";
    EXPECT_FALSE(resolver->IsUseless(health));
}

TEST(UsefulnessTest, FeaturesAboveTheRewardsUnboundLeaveTheirRewardsUseful) {
    // With false the life leaves the optional features out of the container, so the car and no-ads
    // resolvers receive empty pointers. They have to be built all the same and answer false, not
    // fail.
    Life life(false);
    life.Container.Install<RewardStateResolverInstaller>();
    const auto resolver = life.Container.Resolve<StateResolver>();
    EXPECT_FALSE(resolver->IsUseless(std::make_shared<ItemReward>("Car1")));
    EXPECT_FALSE(resolver->IsUseless(std::make_shared<NoAdsReward>()));
}

}  // namespace
}  // namespace RewardSystem
