/*
 * Runs a chain of three businesses through game days and checks the coins they pay, the levels
 * they reach and what loading makes of saved data. Tests act on a business directly or through
 * Game.Manager, step time with Days, then read payouts from Currency->Added and events from
 * Handler->Lines. The Bought tests begin with business_1 purchased and its first run under way, so
 * their days count from that purchase. The load tests pass a hand-made or copied
 * BusinessSystemData to Load before they reach for a business, because the manager knows none
 * until then.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "economy/model/Business.h"
#include "economy/testing/BusinessFixtures.h"

namespace BusinessSystem {
namespace {

using testing::Chain;

// Three businesses without countdowns: 1000 / 10 a run of 5 days, then dearer ones.
const std::string Rows =
    "business_1,1000,10,1500,5,3000,00:00:00,5,\n"
    "business_2,2000,30,2500,10,6000,00:00:00,3,\n"
    "business_3,4000,50,5000,20,9000,00:00:00,1,\n";

// Leaves business_1 at level 1 with a run of income 10 at day zero. The million coins cover the
// purchases, upgrades and managers below; the test about too few coins lowers them itself.
struct Bought : ::testing::Test {
    Bought() : Game(Rows) {
        Game.Currency->Coins = 1'000'000;
        Game.Load();
        Game.At(0).TryToBuyBusiness();
        // Cleared after the purchase, so that Added holds just what the test's own steps bring in.
        Game.Currency->Added.clear();
    }

    Chain Game;
};

// The payout comes with the fifth day step itself. The ten days after it would be enough for two
// more runs, yet pay nothing without a manager or booster.
TEST_F(Bought, APurchaseStartsARunThatPaysOnTheFifthDay) {
    Business& business = Game.At(0);
    EXPECT_DOUBLE_EQ(business.Data().CollectingIncome, 10);
    Game.Days(4);
    EXPECT_TRUE(Game.Currency->Added.empty());
    Game.Days(1);
    EXPECT_EQ(Game.Currency->Added, (std::vector<double>{10}));
    // Run by hand: it idles until the next tap.
    Game.Days(10);
    EXPECT_EQ(Game.Currency->Added.size(), 1u);
    EXPECT_TRUE(business.IsAvailableToStartCollecting());
}

// The manager joins the run already begun and does not restart it. Each collection leads into the
// next run without a lost day; one idle day in between would give 5, 11 and 17.
TEST_F(Bought, AManagerHiredRightAfterThePurchasePaysEveryFifthDay) {
    Game.At(0).TryToHireManager();
    std::vector<int> paidOn;
    for (int day = 1; day <= 15; ++day) {
        // Comparing the size around a single day step finds the exact day of a payout, which a
        // total at the end would not show.
        const std::size_t before = Game.Currency->Added.size();
        Game.Days(1);
        if (Game.Currency->Added.size() != before) {
            paidOn.push_back(day);
        }
    }
    EXPECT_EQ(paidOn, (std::vector<int>{5, 10, 15}));
}

TEST_F(Bought, TheAutoCollectBoosterStartsARunOnItsOwn) {
    Business& business = Game.At(0);
    Game.Days(5);
    Game.Booster->AutoCollect = true;
    EXPECT_TRUE(business.IsAvailableToStartCollecting());
    // The business could start, but the manager does not report it: one that collects on its own
    // needs no tap.
    EXPECT_FALSE(Game.Manager->IsAvailableToStartCollecting());
    // One day step both starts the idle run and counts as its first day, so NumberOfDay is 1 and
    // not 0.
    Game.Days(1);
    EXPECT_DOUBLE_EQ(business.Data().CollectingIncome, 10);
    EXPECT_EQ(business.Data().NumberOfDay, 1u);
}

// The upgrade on day zero raises the level's income from 10 to 15, but the run keeps the 10 it
// began with. The multiplier set after day 4 still applies on day 5, so 10 * 2 = 20 is paid. Only
// the next run takes up the 15.
TEST_F(Bought, ARunPaysTheIncomeItBeganWithTimesTheMultiplierOfTheDayOfCollection) {
    Business& business = Game.At(0);
    business.TryToUpgrade();
    EXPECT_DOUBLE_EQ(business.GetBalance().Income(), 15);
    Game.Days(4);
    Game.Booster->Multiplier = 2.0;
    Game.Days(1);
    EXPECT_EQ(Game.Currency->Added, (std::vector<double>{20}));
    business.StartCollecting();
    EXPECT_DOUBLE_EQ(business.Data().CollectingIncome, 15);
}

TEST_F(Bought, StartingARunRestartsItAndNothingHappensBeforeThePurchase) {
    Business& business = Game.At(0);
    Game.Days(3);
    // Starting again in the middle of a run throws away its three days.
    business.StartCollecting();
    EXPECT_EQ(business.Data().NumberOfDay, 0u);
    Business& next = Game.At(1);
    // business_3 is not bought, so the start is ignored and its income stays at zero.
    Game.At(2).StartCollecting();
    EXPECT_DOUBLE_EQ(Game.At(2).Data().CollectingIncome, 0);
    business.StopCollecting();
    EXPECT_DOUBLE_EQ(business.Data().CollectingIncome, 0);
    EXPECT_EQ(next.Status(), BusinessStatus::Unlocked);
}

// 500 ms divided by a game day of one second truncates to 0 periods. Such a run is paid by the
// first day step, and the income per day must answer 0 instead of dividing by zero. The second
// step pays nothing, as no manager starts another run.
TEST(BusinessRunTest, ARunOfNoDaysPaysOnItsFirstDayStep) {
    // The table refuses such a row; a run shorter than a game day has no days all the same.
    Chain Game(
        std::vector<BusinessConfig>{{"business_1", 10, 4, 10, 1, 10, {}, std::chrono::milliseconds(500)}});
    Game.Currency->Coins = 10;
    Game.Load();
    Game.At(0).TryToBuyBusiness();
    EXPECT_EQ(Game.At(0).GetIncomePeriods(), 0u);
    EXPECT_EQ(Game.Manager->GetIncomePerGameDay(0).ToDouble(), 0.0) << "no division by no days";
    Game.Days(1);
    EXPECT_EQ(Game.Currency->Added, (std::vector<double>{4}));
    Game.Days(1);
    EXPECT_EQ(Game.Currency->Added.size(), 1u);
}

// The index is zero-based, so -1 stands for a chain with nothing bought.
TEST_F(Bought, TheHighestBoughtIndexStopsAtTheFirstGap) {
    EXPECT_EQ(Game.Manager->GetHighestBoughtBusinessIndex(), 0);
    Game.At(1).TryToBuyBusiness();
    EXPECT_EQ(Game.Manager->GetHighestBoughtBusinessIndex(), 1);
    EXPECT_FALSE(Game.Manager->AllBusinessesBought());
    Game.At(2).TryToBuyBusiness();
    EXPECT_TRUE(Game.Manager->AllBusinessesBought());

    Chain fresh(Rows);
    fresh.Load();
    EXPECT_EQ(fresh.Manager->GetHighestBoughtBusinessIndex(), -1);
}

// The total is 10 + 30 = 40, while offline only the mega-managed business_2 counts, with 30.
// Income per day spreads a run over its days: 10 / 5 = 2 and 30 / 3 = 10. Index 7 lies beyond the
// chain and answers false or 0.
TEST_F(Bought, TotalsCountBoughtBusinessesAndTheMegaManagedOnesOffline) {
    Game.At(1).TryToBuyBusiness();
    EXPECT_DOUBLE_EQ(Game.Manager->GetTotalIncome(), 40);
    EXPECT_DOUBLE_EQ(Game.Manager->GetTotalOfflineIncome(), 0);
    EXPECT_FALSE(Game.Manager->HasManager());
    Game.At(1).TryToHireMegaManager();
    EXPECT_DOUBLE_EQ(Game.Manager->GetTotalOfflineIncome(), 30);
    EXPECT_TRUE(Game.Manager->HasManager());
    EXPECT_EQ(Game.Manager->GetBusinessesCount(), 3u);
    EXPECT_TRUE(Game.Manager->IsCompleted(1));
    EXPECT_FALSE(Game.Manager->IsCompleted(7));
    EXPECT_DOUBLE_EQ(Game.Manager->GetUpgradeCost(0).ToDouble(), 1500);
    EXPECT_DOUBLE_EQ(Game.Manager->GetIncomePerGameDay(0).ToDouble(), 2);
    EXPECT_DOUBLE_EQ(Game.Manager->GetIncomePerGameDay(1).ToDouble(), 10);
    EXPECT_DOUBLE_EQ(Game.Manager->GetIncomePerGameDay(7).ToDouble(), 0);
}

TEST_F(Bought, BuyingAndUpgradingTakeTheCoinsAndReportTheLevelBefore) {
    Business& business = Game.At(0);
    const double before = Game.Currency->Coins;
    business.TryToUpgrade();
    business.TryToFreeUpgrade();
    // Only the paid upgrade takes coins, 1500 at level 1; the free one still raises the level.
    EXPECT_DOUBLE_EQ(Game.Currency->Coins, before - 1500);
    EXPECT_EQ(business.Data().UpgradeNumber, 2u);
    // The purchase itself gives level 1, so the level stays one above UpgradeNumber.
    EXPECT_EQ(business.GetBalance().Level(), 3u);
    EXPECT_EQ(Game.Handler->Lines, (std::vector<std::string>{"bought business_1", "upgraded business_1 1",
                                                             "upgraded business_1 2 free"}));
}

// 100 coins are less than the upgrade at 1500, the manager at 3000 and business_2 at 2000. A
// refused attempt must leave the coins untouched as well as the state.
TEST_F(Bought, TooFewCoinsBuyUpgradeAndHireNothing) {
    Game.Currency->Coins = 100;
    Game.At(0).TryToUpgrade();
    Game.At(0).TryToHireManager();
    Game.At(1).TryToBuyBusiness();
    EXPECT_FALSE(Game.At(1).CouldBuyBusiness());
    EXPECT_EQ(Game.At(0).GetBalance().Level(), 1u);
    EXPECT_FALSE(Game.At(0).HasManager());
    EXPECT_FALSE(Game.At(1).IsCompleted());
    EXPECT_DOUBLE_EQ(Game.Currency->Coins, 100);
}

TEST_F(Bought, ManagersNeedABoughtBusinessAndAMegaManagerCostsNoCoins) {
    // business_2 is still unbought, so these three calls change nothing and, as the list of lines
    // at the end shows, report nothing.
    Game.At(1).TryToHireManager();
    Game.At(1).TryToHireMegaManager();
    Game.At(1).TryToAutoCollect();
    EXPECT_FALSE(Game.At(1).HasManager());
    EXPECT_FALSE(Game.At(1).HasMegaManager());
    const double before = Game.Currency->Coins;
    Game.At(0).TryToHireManager();
    Game.At(0).TryToHireMegaManager();
    Game.At(0).TryToAutoCollect();
    // The 3000 is the ordinary manager's cost alone.
    EXPECT_DOUBLE_EQ(Game.Currency->Coins, before - 3000);
    EXPECT_TRUE(Game.At(0).HasManager());
    EXPECT_TRUE(Game.At(0).HasMegaManager());
    EXPECT_EQ(Game.Handler->Lines, (std::vector<std::string>{"bought business_1", "manager business_1",
                                                             "mega business_1", "autocollect"}));
}

// Two upgrades bring the income to 10 + 5 + 5 = 20 at level 3, but the run in progress still holds
// 10. Two days before the save and three after it complete the five, so the reloaded game pays 10.
TEST_F(Bought, ABoughtBusinessComesBackAtItsLevelWithItsRun) {
    Game.At(0).TryToUpgrade();
    Game.At(0).TryToUpgrade();
    Game.Days(2);
    // Copied by value, so the saved state does not depend on the first game's record.
    BusinessSystemData saved = *Game.Manager->Data();
    Chain reloaded(Rows);
    reloaded.Load(saved);
    Business& business = reloaded.At(0);
    EXPECT_EQ(business.Status(), BusinessStatus::Bought);
    EXPECT_EQ(business.GetBalance().Level(), 3u);
    EXPECT_DOUBLE_EQ(business.GetBalance().Income(), 20);
    EXPECT_EQ(business.Data().NumberOfDay, 2u);
    reloaded.Days(3);
    EXPECT_EQ(reloaded.Currency->Added, (std::vector<double>{10}));
}

// The days go only to bought businesses: one bought between days starts counting at once, one
// locked again stops.
TEST_F(Bought, ABusinessCountsDaysExactlyWhileItIsBought) {
    Game.Days(2);
    Game.Seconds(1);
    Business& second = Game.At(1);
    ASSERT_EQ(second.Status(), BusinessStatus::Unlocked);
    second.TryToBuyBusiness();
    ASSERT_EQ(second.Status(), BusinessStatus::Bought);
    Game.Currency->Added.clear();
    EXPECT_FALSE(Game.Manager->IsAvailableToStartCollecting());
    Game.Days(3);
    // Day 5 of business_1 and day 3 of business_2 fall on the same step, and the payouts follow
    // the order of the chain.
    EXPECT_EQ(Game.Currency->Added, (std::vector<double>{10, 30}));
    EXPECT_EQ(second.Data().NumberOfDay, 0u);
    EXPECT_TRUE(Game.Manager->IsAvailableToStartCollecting());
    second.StartCollecting();
    Game.At(0).StartCollecting();
    // Locks business_1 with its run just started; the next five days must neither count for it nor
    // pay it.
    Game.At(0).Activate(false);
    ASSERT_EQ(Game.At(0).Status(), BusinessStatus::Locked);
    EXPECT_FALSE(Game.Manager->IsAvailableToStartCollecting());
    Game.Days(5);
    EXPECT_EQ(Game.At(0).Data().NumberOfDay, 0u);
    // The added 30 is business_2 finishing its three days; it then idles, which makes the manager
    // available again.
    EXPECT_EQ(Game.Currency->Added, (std::vector<double>{10, 30, 30}));
    EXPECT_TRUE(Game.Manager->IsAvailableToStartCollecting());
}

TEST(BusinessLoadTest, ABoughtEntryWithoutUpgradesIsAtLevelOne) {
    Chain Game(Rows);
    BusinessSystemData data;
    BusinessData entry = BusinessData::Fresh("business_1");
    entry.IsBought = true;
    data.BusinessDatas.push_back(entry);
    // Not a key of the Game: kept as it is.
    BusinessData stranger = BusinessData::Fresh("business_77");
    stranger.UpgradeNumber = 4;
    data.BusinessDatas.push_back(stranger);
    Game.Load(data);
    EXPECT_DOUBLE_EQ(Game.At(0).GetBalance().Income(), 10);
    EXPECT_DOUBLE_EQ(Game.At(0).GetUpgradeCost(), 1500);
    const auto& entries = Game.Manager->Data()->BusinessDatas;
    // Two saved entries plus business_2 and business_3, which the record lacked and which are
    // appended behind the unknown key.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[1].Key, "business_77");
    EXPECT_EQ(entries[1].UpgradeNumber, 4u);
    EXPECT_EQ(entries[2].Key, "business_2");
    EXPECT_EQ(Game.Manager->GetBusiness("business_77"), nullptr);
    // The order counts from one, unlike the index of the highest bought business; -1 means not in
    // the chain.
    EXPECT_EQ(Game.Manager->GetBusinessOrder("business_2"), 2);
    EXPECT_EQ(Game.Manager->GetBusinessOrder("nope"), -1);
    EXPECT_EQ(Game.Manager->GetBusinessData("nope"), nullptr);
    // Each key answers with its own entry of the record, in the chain or beyond it.
    for (const BusinessData& saved : entries) {
        // Compares addresses: the manager must hand out the entry inside the record, not a copy of
        // it.
        EXPECT_EQ(Game.Manager->GetBusinessData(saved.Key), &saved) << saved.Key;
    }
}

TEST(BusinessLoadTest, NothingIsKnownBeforeTheFirstLoad) {
    Chain Game(Rows);
    EXPECT_EQ(Game.Manager->GetBusinessOrder("business_1"), -1);
    EXPECT_EQ(Game.Manager->GetBusinessData("business_1"), nullptr);
    // An empty chain must not pass for one that is bought completely.
    EXPECT_FALSE(Game.Manager->AllBusinessesBought());
}

// A saved entry for business_1 and the state it must load into. The first four values after the
// name go into the entry, the last three are expected.
struct RestoreCase {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* Name;
    bool IsBought;
    std::uint32_t UpgradeNumber;
    double CollectingIncome;
    std::uint32_t NumberOfDay;
    // What the business stands at: none for the row's last level.
    std::optional<std::uint32_t> Level;
    // The run it holds: none for the whole income of its level.
    std::optional<double> HeldIncome;
    std::uint32_t HeldDays;
};

class BusinessRestoreTest : public ::testing::TestWithParam<RestoreCase> {};

// A saved business comes back as play could have left it: at most at the last level its prices
// reach (which every start finds at once), with a run that pays no more than its level pays.
TEST_P(BusinessRestoreTest, HoldsTheEntryToWhatPlayGives) {
    Chain Game(Rows);
    BusinessData entry = BusinessData::Fresh("business_1");
    entry.IsBought = GetParam().IsBought;
    entry.UpgradeNumber = GetParam().UpgradeNumber;
    entry.CollectingIncome = GetParam().CollectingIncome;
    entry.NumberOfDay = GetParam().NumberOfDay;
    BusinessSystemData data;
    data.BusinessDatas.push_back(entry);
    Game.Load(data);

    Business& business = Game.At(0);
    // Asked of the economy instead of written down, so the cases without a level follow the
    // prices.
    const std::uint32_t last = Game.Economy->LastLevel(business.GetBalance().Config());
    const std::uint32_t level = GetParam().Level.value_or(last);
    EXPECT_EQ(business.GetBalance().Level(), level);
    // Skipped for an unbought entry: its level is 0, and level - 1 would wrap around in unsigned
    // arithmetic.
    if (GetParam().IsBought) {
        EXPECT_EQ(business.Data().UpgradeNumber, level - 1);
    }
    EXPECT_EQ(business.Data().CollectingIncome,
              GetParam().HeldIncome.value_or(business.GetBalance().Income()));
    EXPECT_EQ(business.Data().NumberOfDay, GetParam().HeldDays);
    Game.Days(5);
    // Without a manager five days finish one run at most, so the coins cannot exceed one income of
    // the level. Before the purchase that income is 0.
    EXPECT_LE(Game.Currency->Coins, business.GetBalance().Income());
}

// The upgrade numbers sit at the edges of 32-bit integers, where adding one for the level could
// wrap: 4294967295 + 1 gives 0. An income of 1e308 or infinity is cut to the level's 10, while a
// negative one or NaN becomes 0. 4000000000 days are cut to the run's 5.
INSTANTIATE_TEST_SUITE_P(
    Entries, BusinessRestoreTest,
    ::testing::Values(
        RestoreCase{"AnUpgradedRun", true, 3, 15, 2, 4, 15, 2},
        RestoreCase{"TheLargestUpgradeNumber", true, 4'294'967'295u, 0, 0, std::nullopt, 0, 0},
        RestoreCase{"TwoToTheThirtyFirst", true, 2'147'483'648u, 0, 0, std::nullopt, 0, 0},
        RestoreCase{"AHugeRunAtAHugeLevel", true, 2'147'483'647u, 1e308, 0, std::nullopt, std::nullopt, 0},
        RestoreCase{"AHugeRun", true, 0, 1e308, 0, 1, 10, 0},
        RestoreCase{"ANegativeRun", true, 0, -5, 0, 1, 0, 0},
        RestoreCase{"ARunOfNoNumber", true, 0, std::numeric_limits<double>::quiet_NaN(), 0, 1, 0, 0},
        RestoreCase{"AnInfiniteRun", true, 0, std::numeric_limits<double>::infinity(), 0, 1, 10, 0},
        RestoreCase{"ARunBeforeThePurchase", false, 0, 1e308, 0, 0, 0, 0},
        RestoreCase{"DaysPastTheRun", true, 0, 10, 4'000'000'000u, 1, 10, 5}),
    [](const auto& info) { return std::string(info.param.Name); });

// The first entry of a key wins, even when later ones hold more: two upgrades and no manager stay,
// seven upgrades with a manager go. The repeated business_2 is dropped too and business_3 is
// added, which leaves three entries.
TEST(BusinessLoadTest, CopiesOfABusinessLoadAsTheFirstOne) {
    Chain Game(Rows);
    BusinessSystemData data;
    BusinessData first = BusinessData::Fresh("business_1");
    first.IsBought = true;
    first.UpgradeNumber = 2;
    data.BusinessDatas.push_back(first);
    BusinessData copy = first;
    copy.UpgradeNumber = 7;
    copy.HasManager = true;
    data.BusinessDatas.insert(data.BusinessDatas.end(), 10'000, copy);
    data.BusinessDatas.push_back(BusinessData::Fresh("business_2"));
    data.BusinessDatas.push_back(BusinessData::Fresh("business_2"));
    Game.Load(data);
    const auto& entries = Game.Manager->Data()->BusinessDatas;
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].UpgradeNumber, 2u);
    EXPECT_FALSE(entries[0].HasManager);
    EXPECT_EQ(entries[1].Key, "business_2");
    EXPECT_EQ(entries[2].Key, "business_3");
    EXPECT_EQ(Game.At(0).GetBalance().Level(), 3u);
}

}  // namespace
}  // namespace BusinessSystem
