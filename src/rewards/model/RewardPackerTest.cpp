/*
 * Checks RewardPacker by feeding it lists of rewards and comparing the result as text. Describe
 * writes a reward as one line, bundles included, and a PackCase pairs a builder of the input with
 * the line expected for it. The parameterized test adds the rewards in order and compares what Get
 * gives. The plain tests at the end cover what that text can't show: object identity, the caller's
 * reward staying as it was, and repeated Get calls followed by Clear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rewards/model/BoosterReward.h"
#include "rewards/model/BundleReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/EmptyReward.h"
#include "rewards/model/ItemReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/NoAdsReward.h"
#include "rewards/model/RewardPacker.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/model/WelfareReward.h"
#include "rewards/model/WinPosSpinsReward.h"

namespace RewardSystem {
namespace {

using ProjectUtils::BigNumber;
using ProjectUtils::Duration;

// A reward written out, so a case states what the packer gives.
std::string Describe(const IReward& reward) {
    // A kind without a branch of its own falls through to the last line, so a reward with a value
    // needs a branch here before cases can check that value.
    if (const auto* r = RewardAs<CoinsReward>(reward)) {
        // The cast cuts off fractions, so coin cases need whole amounts: 150.9 would also read as
        // 150.
        return "coins " + std::to_string(static_cast<long long>(r->Value().ToDouble()));
    }
    if (const auto* r = RewardAs<StarsReward>(reward)) {
        // The quotes make an empty action visible in the expected text.
        return "stars " + std::to_string(r->Count()) + " '" + r->Action() + "'";
    }
    if (const auto* r = RewardAs<TicketsReward>(reward)) {
        return "tickets " + std::to_string(r->Count());
    }
    if (const auto* r = RewardAs<LifeTimeReward>(reward)) {
        // std::to_string writes a floating-point value with six decimals, hence 12.500000 in the
        // case below.
        return "life " + std::to_string(r->Value());
    }
    if (const auto* r = RewardAs<WinPosSpinsReward>(reward)) {
        return "spins " + std::to_string(r->Spins());
    }
    if (const auto* r = RewardAs<BoosterReward>(reward)) {
        // A timed booster reads as value, the letter u and the number of its unit: thirty minutes
        // give 30u1, one hour 1u2. The unit is written so that a conversion between units would
        // show.
        return "booster " + r->Booster() + " " +
               (r->IsUnlimited() ? std::string("forever")
                                 : std::to_string(r->Duration().Value) + "u" +
                                       std::to_string(static_cast<int>(r->Duration().Units))) +
               (r->IncombustibleFlag() ? " incombustible" : "");
    }
    if (const auto* r = RewardAs<ItemReward>(reward)) {
        return "item " + r->ItemName() + (r->IsNonConsumable() ? " kept" : "");
    }
    if (const auto* r = RewardAs<BundleReward>(reward)) {
        std::string text = "bundle[";
        // Parts are written by recursion in their order, so a bundle left inside another would
        // show as nested brackets and fail the comparison.
        for (const RewardPtr& part : *r) {
            text += Describe(*part) + ";";
        }
        return text + "]";
    }
    // EmptyReward, NoAdsReward and WelfareReward end here, told apart by kind alone.
    return std::string(reward.Kind());
}

RewardPtr Coins(double value) {
    return std::make_shared<CoinsReward>(BigNumber(value));
}
RewardPtr Booster(const char* name, Duration duration, bool flag = false) {
    return std::make_shared<BoosterReward>(name, duration, flag);
}

// The label becomes part of the test's name, so it must be unique and hold just letters, digits or
// underscores.
struct PackCase {
    const char* Label;
    // A function, so the rewards are built when the test runs and not while the suite is being
    // registered.
    std::function<std::vector<RewardPtr>()> Added;
    std::string Packed;
};

class RewardPackerTest : public ::testing::TestWithParam<PackCase> {};

TEST_P(RewardPackerTest, MergesEqualKindsInThePlaceOfTheFirst) {
    RewardPacker packer;
    for (const RewardPtr& reward : GetParam().Added()) {
        packer.Add(reward);
    }
    // The temporary pointer from Get lives until the full expression ends, which keeps the reward
    // alive while Describe reads it.
    EXPECT_EQ(Describe(*packer.Get()), GetParam().Packed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RewardPackerTest,
    ::testing::Values(
        PackCase{"nothing", [] { return std::vector<RewardPtr>{}; }, "EmptyReward"},
        PackCase{"onlyEmpty",
                 [] {
                     return std::vector<RewardPtr>{EmptyReward::Instance(), EmptyReward::Instance()};
                 },
                 "EmptyReward"},
        PackCase{"coinsKeepTheFirstPlace",
                 [] {
                     // 100 + 50 = 150, placed before the tickets although the second coins came
                     // after them.
                     return std::vector<RewardPtr>{Coins(100), std::make_shared<TicketsReward>(5), Coins(50)};
                 },
                 "bundle[coins 150;tickets 5;]"},
        PackCase{"ticketsAdd",
                 [] {
                     return std::vector<RewardPtr>{std::make_shared<TicketsReward>(2),
                                                   std::make_shared<TicketsReward>(3)};
                 },
                 "tickets 5"},
        PackCase{"starsLoseTheirAction",
                 [] {
                     // The counts add up to 3, and neither of the two differing actions is kept.
                     return std::vector<RewardPtr>{std::make_shared<StarsReward>(1, "SpecialBonus"),
                                                   std::make_shared<StarsReward>(2, "PurchaseReward")};
                 },
                 "stars 3 ''"},
        PackCase{"lifeTimeAdds",
                 [] {
                     // One year counts as 12 in the unit of Value, so 0.5 + 12 = 12.5.
                     return std::vector<RewardPtr>{std::make_shared<LifeTimeReward>(0.5),
                                                   LifeTimeReward::FromYears(1)};
                 },
                 "life 12.500000"},
        PackCase{"spinsAdd",
                 [] {
                     return std::vector<RewardPtr>{std::make_shared<WinPosSpinsReward>(1),
                                                   std::make_shared<WinPosSpinsReward>(4)};
                 },
                 "spins 5"},
        PackCase{"boostersOfOtherUnitsStayApart",
                 [] {
                     // Not converted to a common unit: the result is two boosters, not one of 90
                     // minutes.
                     return std::vector<RewardPtr>{Booster("Income", Duration::Minutes(30)),
                                                   Booster("Income", Duration::Hours(1))};
                 },
                 "bundle[booster Income 30u1;booster Income 1u2;]"},
        PackCase{"boostersOfOneUnitAdd",
                 [] {
                     // 30 + 30 stays 60 minutes and isn't turned into one hour, which would read
                     // 1u2.
                     return std::vector<RewardPtr>{Booster("Income", Duration::Minutes(30)),
                                                   Booster("Income", Duration::Minutes(30))};
                 },
                 "booster Income 60u1"},
        PackCase{"boostersOfOtherNamesStayApart",
                 [] {
                     return std::vector<RewardPtr>{Booster("Income", Duration::Minutes(30)),
                                                   Booster("Business", Duration::Minutes(30))};
                 },
                 "bundle[booster Income 30u1;booster Business 30u1;]"},
        PackCase{"boostersOfOtherFlagsStayApart",
                 [] {
                     // The flag is part of what makes boosters equal, so name and unit alone don't
                     // merge them.
                     return std::vector<RewardPtr>{Booster("Income", Duration::Minutes(30)),
                                                   Booster("Income", Duration::Minutes(30), true)};
                 },
                 "bundle[booster Income 30u1;booster Income 30u1 incombustible;]"},
        PackCase{"unlimitedReplacesTimedInItsPlace",
                 [] {
                     // The unlimited booster arrives last but takes the timed one's place, ahead
                     // of the coins.
                     return std::vector<RewardPtr>{Booster("Income", Duration::Minutes(30)), Coins(1),
                                                   Booster("Income", Duration::Unlimited)};
                 },
                 "bundle[booster Income forever;coins 1;]"},
        PackCase{"unlimitedKeepsItsPlaceBeforeTimed",
                 [] {
                     // The reverse order gives the same outcome: a later timed booster adds
                     // nothing to an unlimited one.
                     return std::vector<RewardPtr>{Booster("Income", Duration::Unlimited),
                                                   Booster("Income", Duration::Days(1))};
                 },
                 "booster Income forever"},
        PackCase{"keptItemsOfOneNameMerge",
                 [] {
                     return std::vector<RewardPtr>{std::make_shared<ItemReward>("Meerkat", true),
                                                   std::make_shared<ItemReward>("Meerkat", true)};
                 },
                 "item Meerkat kept"},
        PackCase{"consumableItemsStay",
                 [] {
                     // Two consumable items are worth two, so dropping one as a duplicate would
                     // cost the player an item.
                     return std::vector<RewardPtr>{std::make_shared<ItemReward>("Meerkat"),
                                                   std::make_shared<ItemReward>("Meerkat")};
                 },
                 "bundle[item Meerkat;item Meerkat;]"},
        PackCase{"duplicatesOfNoAdsAndWelfareDrop",
                 [] {
                     return std::vector<RewardPtr>{
                         std::make_shared<NoAdsReward>(), std::make_shared<WelfareReward>(),
                         std::make_shared<NoAdsReward>(), std::make_shared<WelfareReward>()};
                 },
                 "bundle[NoAdsReward;WelfareReward;]"},
        PackCase{"bundlesAreUnpacked",
                 [] {
                     // Unpacking must reach the inner bundle: 1 + 2 = 3, the empty reward
                     // vanishes, and the single reward left isn't wrapped in a bundle.
                     return std::vector<RewardPtr>{std::make_shared<BundleReward>(BundleReward{
                         Coins(1),
                         std::make_shared<BundleReward>(BundleReward{Coins(2), EmptyReward::Instance()})})};
                 },
                 "coins 3"}),
    [](const ::testing::TestParamInfo<PackCase>& info) { return std::string(info.param.Label); });

TEST(RewardPackerTest, OneRewardComesBackAsThatVeryObject) {
    RewardPacker packer;
    const RewardPtr coins = Coins(5);
    packer.Add(coins);
    // Comparing shared pointers compares addresses, so an equal copy would fail here.
    EXPECT_EQ(packer.Get(), coins);
}

TEST(RewardPackerTest, TheHeldRewardsAreNeverChanged) {
    RewardPacker packer;
    // Kept as a CoinsReward pointer, since Value() isn't reachable through RewardPtr without a
    // cast.
    const auto first = std::make_shared<CoinsReward>(BigNumber(100));
    packer.Add(first);
    packer.Add(Coins(50));
    // The packer and the caller share this object, so a merge has to build a new reward instead of
    // adding to the held one.
    EXPECT_EQ(first->Value(), BigNumber(100));
    EXPECT_EQ(Describe(*packer.Get()), "coins 150");
}

TEST(RewardPackerTest, ClearStartsOverAndGetKeepsTheContent) {
    RewardPacker packer;
    packer.Add(Coins(5));
    packer.Add(std::make_shared<TicketsReward>(1));
    // The two calls to Get must agree, which fails if reading the result used up the content.
    EXPECT_EQ(Describe(*packer.Get()), Describe(*packer.Get()));
    packer.Clear();
    EXPECT_EQ(packer.Get(), EmptyReward::Instance());
}

}  // namespace
}  // namespace RewardSystem
