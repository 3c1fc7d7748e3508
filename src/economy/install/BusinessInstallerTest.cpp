/*
 * Tests the parts the installer wires together, and the economy's reward hooks, on a chain of
 * three businesses priced by a small table. Two fixtures carry most of the state: one plays the
 * chain forward and sends it through save, load and restart, the other pays a second manager
 * through the real coins controller and booster and records what observers see. In both, the
 * purchases run in chain order, because a business stays locked until the one before it is bought.
 * The remaining tests build single parts by hand, with null or fake collaborators, and the last
 * one reads the game's own business table from disk.
 */
#include "economy/install/BusinessInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/loop/Calendar.h"
#include "core/payments/IPaymentsBooster.h"
#include "core/payments/IncomeBooster.h"
#include "core/payments/PaymentsCategory.h"
#include "economy/buying/BusinessRequirementsResolver.h"
#include "economy/buying/BusinessSpeedUpInfo.h"
#include "economy/buying/RewardedVideoBusinessCollectAllRewardActivator.h"
#include "economy/buying/RewardedVideoBusinessUpgradeRewardActivator.h"
#include "economy/catalogue/BusinessReader.h"
#include "economy/catalogue/BusinessRemoteBalanceValidator.h"
#include "economy/save/TimeTexts.h"
#include "economy/testing/BusinessFixtures.h"
#include "frame/save/testing/SaveTesting.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectConfig {
namespace {

using namespace BusinessSystem;
using namespace std::chrono_literals;
using BusinessSystem::testing::Chain;

// Later numbers come from these rows: first-level incomes of 10, 30 and 50, an hour's unlock wait
// for the second business alone, and runs of 5, 3 and 2 days.
const std::string Rows =
    "business_1,1000,10,1500,5,3000,00:00:00,5,\n"
    "business_2,2000,30,2500,10,6000,01:00:00,3,\n"
    "business_3,4000,50,5000,20,9000,00:00:00,2,\n";

// Leaves a different state in each entry: the first business has both managers, the second a mega
// manager and one upgrade, the third is not bought. A field mixed up between entries therefore
// shows in the save.
struct Saver : ::testing::Test {
    Saver() : Game(Rows) {
        Game.Currency->Coins = 1'000'000;
        Game.Load();
        Game.At(0).TryToBuyBusiness();
        Game.At(0).TryToHireManager();
        Game.At(0).TryToHireMegaManager();
        // The second business has an hour to wait after the first is bought. Without ending that
        // wait here, the purchase and the two steps after it would have nothing to work on.
        Game.At(1).TryToFinishCooldown();
        Game.At(1).TryToBuyBusiness();
        Game.At(1).TryToHireMegaManager();
        Game.At(1).TryToUpgrade();
    }

    Chain Game;
    // Declared after the chain because its initializer takes the chain's manager; members are
    // built in order of declaration.
    BusinessInstaller::BusinessSystemDataSaver DataSaver{Game.Manager};
};

TEST_F(Saver, WritesEveryEntryWithItsManagersAndTheAutoCollectingFlag) {
    const SaveSystem::Json save = SaveSystem::testing::SaveOf(DataSaver);
    const auto& entries = save.at("BusinessSystem").at("BusinessDatas");
    ASSERT_EQ(entries.size(), 3u);
    // Compares the exact text, so the order of the keys and the form of the numbers and times are
    // part of the check. Renaming or reordering a saved field breaks this line.
    EXPECT_EQ(entries[0].dump(),
              R"({"Key":"business_1","NumberOfDay":0,"UpgradeNumber":0,"UnlockedTime":"0001-01-01T00:00:00",)"
              R"("TimeReduced":"00:00:00","HasManager":true,"HasMegaManager":true,"IsBought":true,)"
              R"("CollectingIncome":10.0,"IsAutoCollecting":true})");
    EXPECT_EQ(entries[1].at("UnlockedTime"), "2024-03-01T12:00:00");
    // The record counts upgrades from zero while the balance counts levels from one: one upgrade
    // is saved as 1 and read back below as level 2.
    EXPECT_EQ(entries[1].at("UpgradeNumber"), 1);
    EXPECT_EQ(entries[2].at("IsAutoCollecting"), false);
}

TEST_F(Saver, ALoadBringsTheChainBackAndTheAutoCollectingFlagIsNotRead) {
    SaveSystem::Json save = SaveSystem::testing::SaveOf(DataSaver);
    // Plants a flag that contradicts the third business, which is not bought. If the load trusted
    // it, that business would come back collecting by itself.
    save["BusinessSystem"]["BusinessDatas"][2]["IsAutoCollecting"] = true;
    Chain other(Rows);
    BusinessInstaller::BusinessSystemDataSaver reader(other.Manager);
    SaveSystem::testing::LoadInto(reader, save);
    EXPECT_EQ(other.At(1).Status(), BusinessStatus::Bought);
    EXPECT_EQ(other.At(1).GetBalance().Level(), 2u);
    EXPECT_EQ(other.At(2).Status(), BusinessStatus::Unlocked);
    EXPECT_FALSE(other.At(2).IsAutoCollecting());
    // Compares against a new save of the source chain, not against the altered one. Equality shows
    // that the planted flag is gone and that the other fields survive the round trip.
    EXPECT_EQ(SaveSystem::testing::SaveOf(reader), SaveSystem::testing::SaveOf(DataSaver));
}

// The fixture's chain already has bought businesses, so this also shows that a load without the
// record replaces the current state instead of leaving it in place.
TEST_F(Saver, AMissingRecordGivesFreshBusinesses) {
    SaveSystem::testing::LoadInto(DataSaver, SaveSystem::Json::object());
    ASSERT_EQ(Game.Manager->Data()->BusinessDatas.size(), 3u);
    EXPECT_FALSE(Game.At(0).IsCompleted());
    EXPECT_EQ(Game.At(0).Status(), BusinessStatus::Unlocked);
}

// The two restart flags and the expected outcome for mega managers, which is true for hard mode
// without a bankruptcy.
struct RestartCase {
    bool HardMode;
    bool Bankrupt;
    bool KeepsMegaManagers;
};

// Adds the parameter interface to the fixture instead of deriving from TestWithParam, which would
// bring in a second Test base.
class SaverRestartTest : public Saver, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(SaverRestartTest, ANewLifeStartsEveryBusinessAfresh) {
    SaveSystem::RestartSettings settings;
    settings.HardMode = GetParam().HardMode;
    settings.Bankrupt = GetParam().Bankrupt;
    DataSaver.Restart(settings);
    const auto& entries = Game.Manager->Data()->BusinessDatas;
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_FALSE(entries[i].IsBought);
        EXPECT_FALSE(entries[i].HasManager);
        EXPECT_EQ(entries[i].UpgradeNumber, 0u);
        // The fixture hired mega managers for the first two businesses, so the third has none to
        // keep, whatever the settings.
        EXPECT_EQ(entries[i].HasMegaManager, GetParam().KeepsMegaManagers && i < 2);
    }
    EXPECT_EQ(Game.At(0).Status(), BusinessStatus::Unlocked);
    // The second business was bought before the restart. It is locked again because its
    // predecessor is no longer bought.
    EXPECT_EQ(Game.At(1).Status(), BusinessStatus::Locked);
    // A kept mega manager does nothing before its business is bought again.
    EXPECT_DOUBLE_EQ(Game.Manager->GetTotalOfflineIncome(), 0);
}

// All four combinations of the two flags, so a rule that looked at one flag alone would fail at
// least one case.
INSTANTIATE_TEST_SUITE_P(Lives, SaverRestartTest,
                         ::testing::Values(RestartCase{false, false, false}, RestartCase{true, false, true},
                                           RestartCase{true, true, false}, RestartCase{false, true, false}));

TEST(BusinessInstallerPartsTest, TheServerClockIsReadAsAPlainDateAndTime) {
    // Seconds since the Unix epoch; this count is noon UTC on 1 March 2024, the text expected
    // below.
    auto server = std::make_shared<ProjectUtils::testing::FakeServerTime>(1'709'294'400);
    const BusinessInstaller::ServerTimeAdapter adapter(server);
    EXPECT_TRUE(adapter.IsAvailable());
    EXPECT_EQ(TimeTexts::FormatDateTime(adapter.GetCurrentDateTime()), "2024-03-01T12:00:00");
    // Switched after the adapter was built: availability has to be asked of the server clock on
    // each call, not remembered from construction.
    server->SetAvailable(false);
    EXPECT_FALSE(adapter.IsAvailable());
}

TEST(BusinessInstallerPartsTest, APurchaseGivesNoTicketsAndPostsAnUpdate) {
    auto tickets = std::make_shared<Tickets::TicketsBalance>();
    auto updates = std::make_shared<ProjectUtils::UpdateDispatcher>();
    // A local observer registered by address. It has to be removed before the test ends, or the
    // dispatcher would be left with a pointer to a dead object.
    struct Counter final : ProjectUtils::IUpdateDispatcher::IObserver {
        void OnUpdate() override { ++Posts; }
        int Posts = 0;
    } counter;
    updates->AddObserver(&counter, 0);
    BusinessInstaller::BusinessTicketsHandler handler(
        std::make_shared<BusinessSystem::testing::FakeBooster>(), tickets, updates);
    handler.OnBusinessBought("business_1");
    EXPECT_EQ(tickets->Value(), 0u);
    EXPECT_EQ(counter.Posts, 1);
    updates->RemoveObserver(&counter);
}

TEST(BusinessInstallerPartsTest, TheCoinsChangeWithAnUpdateAndNeverBelowNothing) {
    auto balance = std::make_shared<GameCore::Balance>();
    balance->Set(ProjectUtils::BigNumber(100));
    BusinessInstaller::CurrencyController coins(balance, std::make_shared<ProjectUtils::UpdateDispatcher>());
    // A price above the balance is refused whole: 150 from 100 leaves 100, neither 0 nor -50.
    coins.Consume(150);
    EXPECT_DOUBLE_EQ(coins.GetValue(), 100);
    coins.Consume(40);
    coins.AddCurrency(15);
    // A negative amount is ignored. The sum is 100 - 40 + 15 = 75; had the -5 counted, it would be
    // 70.
    coins.AddCurrency(-5);
    EXPECT_DOUBLE_EQ(coins.GetValue(), 75);
}

// Three managed businesses paid through the game's coins, with the updates counted as a screen
// that reads the balance sees them.
struct PostedDays : ::testing::Test {
    struct Screen final : ProjectUtils::IUpdateDispatcher::IObserver {
        // Stores the balance as it stands during the update. A post made too early in a day would
        // record a partial sum, which a plain counter would miss.
        void OnUpdate() override { Seen.push_back(Balance->Value().ToDouble()); }
        std::shared_ptr<GameCore::Balance> Balance;
        std::vector<double> Seen;
    };
    // A screen that shows no coins: a day's collections pass it by.
    struct CoinlessScreen final : ProjectUtils::IUpdateDispatcher::IObserver {
        void OnUpdate() override { ++Posts; }
        bool Follows(ProjectUtils::UpdateScope scope) const override {
            // Declines updates that concern the coins alone and still takes the wider ones, which
            // makes it possible to tell the two kinds of post apart.
            return scope != ProjectUtils::UpdateScope::Coins;
        }
        int Posts = 0;
    };

    // The business income doubled, counting the times it is asked.
    struct Doubling final : PaymentsSystem::IPaymentsBooster {
        const std::string& Category() const override { return Name; }
        double GetMultiplier() const override {
            ++Reads;
            return 2.0;
        }
        // Kept as a member because Category returns a reference, which must outlive the call.
        std::string Name{PaymentsSystem::PaymentsCategory::Business};
        mutable int Reads = 0;
    };

    // Builds a second manager beside the chain's own, sharing its clock, dispatcher, economy and
    // worker but paid through the real controller and booster. The balance is filled before the
    // purchases, which are charged to it.
    PostedDays() : Game(Rows) {
        Coins = std::make_shared<BusinessInstaller::CurrencyController>(Balance, Updates);
        // No booster manager is given, so the multiplier comes from the income booster alone.
        Booster = std::make_shared<BusinessInstaller::BusinessBooster>(
            nullptr, std::make_shared<PaymentsSystem::IncomeBooster>(
                         std::vector<std::shared_ptr<PaymentsSystem::IPaymentsBooster>>{Income}));
        Manager = std::make_shared<BusinessManager>(
            BusinessManagerInfo{Game.Clock, Booster, Coins, Game.Dispatcher, Game.Economy, Game.Worker});
        Balance->Set(ProjectUtils::BigNumber(1'000'000));
        Manager->Load(std::make_shared<BusinessSystemData>());
        // Chain order matters: buying one business is what lets the next one's wait begin and be
        // finished.
        for (const auto& business : Manager->Businesses()) {
            business->TryToFinishCooldown();
            business->TryToBuyBusiness();
            business->TryToHireManager();
        }
        TheScreen.Balance = Balance;
        // The observers join after the purchases. The coinless screen's counter is not reset by
        // the tests, so posts from this setup would spoil their expected totals of 0 and 2.
        Updates->AddObserver(&TheScreen, 0);
        Updates->AddObserver(&Coinless, 0);
    }
    // The dispatcher holds plain pointers to two members of this fixture, so they are taken out
    // before those members are destroyed.
    ~PostedDays() override {
        Updates->RemoveObserver(&TheScreen);
        Updates->RemoveObserver(&Coinless);
    }

    Chain Game;
    std::shared_ptr<GameCore::Balance> Balance = std::make_shared<GameCore::Balance>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<BusinessInstaller::CurrencyController> Coins;
    std::shared_ptr<Doubling> Income = std::make_shared<Doubling>();
    std::shared_ptr<BusinessInstaller::BusinessBooster> Booster;
    std::shared_ptr<BusinessManager> Manager;
    Screen TheScreen;
    CoinlessScreen Coinless;
};

TEST_F(PostedDays, ADaysCollectionsReachTheScreensAsOneUpdateWithAllTheirCoins) {
    // Collections in this test depend on managers: nothing in the loop below collects by hand, so
    // a failed hire would make the later counts meaningless.
    ASSERT_TRUE(std::all_of(Manager->Businesses().begin(), Manager->Businesses().end(),
                            [](const auto& business) { return business->HasManager(); }));
    BusinessInstaller::BusinessGameComponent component(Manager, Coins, Booster);
    GameCore::Calendar calendar;
    int collectingDays = 0;
    // Thirty is the first day on which runs of 5, 3 and 2 days all end together. Day 6, for
    // example, ends the second and third runs and pays 2 * (30 + 50) = 160 in one update.
    for (int day = 1; day <= 30; ++day) {
        SCOPED_TRACE(day);
        const double before = Balance->Value().ToDouble();
        TheScreen.Seen.clear();
        Income->Reads = 0;
        component.NextDay(calendar);
        const double after = Balance->Value().ToDouble();
        // Holds on days without a collection too, since the rate is read when the day begins and
        // not at the first collection.
        EXPECT_EQ(Income->Reads, 1) << "the boosters are asked once a day";
        if (after == before) {
            EXPECT_TRUE(TheScreen.Seen.empty()) << "a day without a collection posts nothing";
            continue;
        }
        ++collectingDays;
        // One comparison checks two things: a second post would lengthen the list, and a post
        // before the last collection would hold a smaller value.
        EXPECT_EQ(TheScreen.Seen, std::vector<double>{after}) << "one update, after the last collection";
        if (day == 30) {
            EXPECT_DOUBLE_EQ(after - before, 2.0 * (10 + 30 + 50)) << "every business's income, doubled";
        }
    }
    // Runs of 5, 3 and 2 days: every day of the thirty but the eight prime to 30 collects, day 30
    // from all three.
    EXPECT_EQ(collectingDays, 22);
    EXPECT_EQ(Coinless.Posts, 0) << "a day's collections change the coins alone";
    Income->Reads = 0;
    // The day's remembered rate is dropped when the day ends. If it stayed, this call would return
    // the same 2.0 but leave the count at 0.
    EXPECT_DOUBLE_EQ(Booster->GetBoosterMultiplier(), 2.0);
    EXPECT_EQ(Income->Reads, 1) << "outside a day the boosters are asked every time";
}

TEST_F(PostedDays, ACollectionOutsideADayStillPostsAtOnce) {
    TheScreen.Seen.clear();
    Coins->AddCurrency(10);
    Coins->Consume(4);
    // Works back from the final balance B: after adding 10 the screen saw B + 4, and after
    // consuming 4 it saw B. Each change posted by itself.
    EXPECT_EQ(TheScreen.Seen,
              (std::vector<double>{Balance->Value().ToDouble() + 4, Balance->Value().ToDouble()}));
    {
        // Holds nest by counting: two are open at the inner change, and the end of the inner one
        // brings the count to one, which still keeps the update back.
        const BusinessInstaller::CurrencyController::Hold outer(*Coins);
        {
            const BusinessInstaller::CurrencyController::Hold inner(*Coins);
            Coins->AddCurrency(1);
        }
        EXPECT_EQ(TheScreen.Seen.size(), 2u) << "held until the outer hold ends";
    }
    EXPECT_EQ(TheScreen.Seen.size(), 3u);
    // The two are the add and the consume at the top. The change under the holds arrives as an
    // update of the coins alone, which this screen does not follow.
    EXPECT_EQ(Coinless.Posts, 2) << "a change outside a hold is told to every screen";
}

TEST(BusinessInstallerPartsTest, WithoutBoostersABusinessEarnsOnceAndCollectsNothingByItself) {
    const BusinessInstaller::BusinessBooster booster(nullptr, nullptr);
    // The neutral factor is one, not zero: with no boosters, income passes through unchanged.
    EXPECT_DOUBLE_EQ(booster.GetBoosterMultiplier(), 1.0);
    EXPECT_FALSE(booster.HasAutoCollectBooster());
    EXPECT_FALSE(booster.HasUnlimitedAutoCollectBooster());
    EXPECT_EQ(booster.GetTicketsReward(), 0u);
}

TEST(BusinessHooksTest, TheSpeedUpInfoPricesTheTimeReallyLeft) {
    Chain Game(Rows);
    BusinessSystemData data;
    data.BusinessDatas.push_back(BusinessData::Fresh("business_1"));
    // Buying the first business is what puts the second on its one-hour countdown, the wait
    // measured below.
    data.BusinessDatas[0].IsBought = true;
    Game.Load(data);
    Game.Seconds(0);
    BusinessSpeedUpInfo info(Game.Manager);
    EXPECT_EQ(info.Location(), Ads::RewardedVideoLocation::BusinessSpeedUp);
    Game.Clock->Advance(20min);
    // Twenty of the sixty minutes have passed, so 40 are left while the total stays a full hour.
    // The ten-minute speed-up below then brings the rest to 30.
    const auto [left, total] = info.GetRemainAndTotalDuration("business_2");
    EXPECT_EQ(left, std::chrono::duration_cast<platform::TimeSpan>(40min));
    EXPECT_EQ(total, std::chrono::duration_cast<platform::TimeSpan>(1h));
    info.SpeedUp("business_2", std::chrono::duration_cast<platform::TimeSpan>(10min));
    EXPECT_EQ(info.GetRemainAndTotalDuration("business_2").first,
              std::chrono::duration_cast<platform::TimeSpan>(30min));
    // An unknown key gives two zero durations, and speeding it up on the next line must simply
    // return.
    EXPECT_EQ(info.GetRemainAndTotalDuration("nope"), (std::pair<platform::TimeSpan, platform::TimeSpan>{}));
    info.SpeedUp("nope", std::chrono::duration_cast<platform::TimeSpan>(10min));
}

TEST(BusinessHooksTest, VideosUpgradeForFreeAndStartEveryIdleRun) {
    Chain Game(Rows);
    // Exactly the 1000 and 2000 the two purchases cost. Nothing remains for an upgrade, so the
    // level gained below has to be free.
    Game.Currency->Coins = 3000;
    Game.Load();
    Game.At(0).TryToBuyBusiness();
    Game.At(1).Unlock();
    Game.At(1).TryToBuyBusiness();
    // Both runs are stopped so that any income being collected at the end can come only from the
    // video reward.
    Game.At(1).StopCollecting();
    Game.At(0).StopCollecting();
    RewardedVideoBusinessUpgradeRewardActivator upgrade(Game.Manager);
    upgrade.Activate(Ads::RewardedVideoLocation::BusinessUpgrade, "business_1", false);
    // The third business is not bought and the next key does not exist; neither may be upgraded or
    // cause a failure.
    upgrade.Activate(Ads::RewardedVideoLocation::BusinessUpgrade, "business_3", false);
    upgrade.Activate(Ads::RewardedVideoLocation::BusinessUpgrade, "nope", false);
    EXPECT_EQ(Game.At(0).GetBalance().Level(), 2u);
    EXPECT_EQ(Game.At(2).GetBalance().Level(), 0u);

    RewardedVideoBusinessCollectAllRewardActivator collect(Game.Manager);
    // While the auto-collect booster is on, the video starts no runs, so the first business stays
    // at 0 until it is switched off.
    Game.Booster->AutoCollect = true;
    collect.Activate(Ads::RewardedVideoLocation::BusinessCollectAll, "", false);
    EXPECT_DOUBLE_EQ(Game.At(0).Data().CollectingIncome, 0);
    Game.Booster->AutoCollect = false;
    collect.Activate(Ads::RewardedVideoLocation::BusinessCollectAll, "", false);
    // The run is worth the income of the current level: 10 plus the table's step of 5 after the
    // free upgrade, against the plain 30 of the second business.
    EXPECT_DOUBLE_EQ(Game.At(0).Data().CollectingIncome, 15);
    EXPECT_DOUBLE_EQ(Game.At(1).Data().CollectingIncome, 30);
}

// The cars collection as a list: the upgraded name of each car, and what was collected.
class FakeCars final : public IUpgradedCarsCollection {
public:
    unsigned TotalItemsCount() const override { return static_cast<unsigned>(Upgraded.size()); }
    // Throws for an index past the list, so a resolver that skipped the bounds check for a car
    // number that is too high would fail the test.
    std::string GetUpgradedItemName(unsigned index) const override { return Upgraded.at(index); }
    bool IsCollected(const std::string& name) const override {
        return std::find(Collected.begin(), Collected.end(), name) != Collected.end();
    }
    void OpenCar(unsigned index) override { Opened.push_back(index); }

    // Positions count from zero while requirements count from one: car 3 is the entry at index 2.
    std::vector<std::string> Upgraded{"Car1Up", "", "Car3Up", "Car4Up"};
    std::vector<std::string> Collected;
    std::vector<unsigned> Opened;
};

TEST(BusinessRequirementsTest, TheThirdCarHoldsExactlyWhenItsUpgradeIsCollected) {
    // The car column of a test table: the built-in one asks for no car yet.
    const Balance economy(
        BusinessReader(BusinessSystem::testing::Table(
                           "business_1,1,1,1,1,1,00:00:00,1,\nbusiness_2,1,1,1,1,1,00:00:00,1,3\n"
                           "business_3,1,1,1,1,1,00:00:00,1,2\nbusiness_4,1,1,1,1,1,00:00:00,1,9\n"))
            .Read());
    auto cars = std::make_shared<FakeCars>();
    const BusinessRequirementsResolver resolver{std::shared_ptr<IUpgradedCarsCollection>(cars)};
    const BusinessRequirements none = *economy.GetRequirements("business_1");
    const BusinessRequirements third = *economy.GetRequirements("business_2");
    EXPECT_TRUE(resolver.IsFullFilled(none));
    EXPECT_FALSE(resolver.IsFullFilled(third));
    resolver.TryToResolve(third);
    // The requirement of car 3 opens index 2. An off-by-one in the conversion would show here as
    // 3.
    EXPECT_EQ(cars->Opened, (std::vector<unsigned>{2}));
    // Two collected cars, but not the required one: the check looks for that car's name and not
    // for a number of cars.
    cars->Collected = {"Car1Up", "Car4Up"};
    EXPECT_FALSE(resolver.IsFullFilled(third));
    cars->Collected.push_back("Car3Up");
    EXPECT_TRUE(resolver.IsFullFilled(third));
    resolver.TryToResolve(third);
    // Still the one opening from before, since a requirement already met sends the player nowhere.
    EXPECT_EQ(cars->Opened.size(), 1u);
    // A car without an upgrade, and a car beyond the collection, never hold.
    EXPECT_FALSE(resolver.IsFullFilled(*economy.GetRequirements("business_3")));
    EXPECT_FALSE(resolver.IsFullFilled(*economy.GetRequirements("business_4")));
    EXPECT_FALSE(resolver.GetRequiredCarToUpgrade(*economy.GetRequirements("business_4")));
    // Without a collection a car requirement cannot be met, while an empty requirement still
    // holds, so businesses that ask for no car stay open.
    EXPECT_FALSE(BusinessRequirementsResolver(nullptr).IsFullFilled(third));
    EXPECT_TRUE(BusinessRequirementsResolver(nullptr).IsFullFilled(none));
}

TEST(BuiltInBusinessTableTest, ReadsWholeWithTheChainInKeyOrder) {
    const auto table = std::make_shared<ProjectUtils::CSVTable>(
        [] {
            // A file that cannot be opened yields empty text and no error here; the demand for
            // sixteen rows below is what catches it.
            std::ifstream file(std::string(LIFESIM_DATA_DIR) + "/Balance/Business.csv");
            return std::string(std::istreambuf_iterator<char>(file), {});
        }(),
        ',');
    std::vector<BusinessConfig> rows;
    ASSERT_TRUE(BusinessReader(table).Read(rows));
    EXPECT_TRUE(BusinessRemoteBalanceValidator("Business").Validate(table));
    // An assertion that stops the test, because the front row is read at the end and an empty list
    // has none.
    ASSERT_GE(rows.size(), 16u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Names follow the row number, not text order: sorted as text, business_10 would come
        // right after business_1 and fail at the second row.
        EXPECT_EQ(rows[i].Name, "business_" + std::to_string(i + 1));
        EXPECT_EQ(rows[i].UpgradedCarRequirement, 0u);
        if (i > 0) {
            // Strictly greater, so two neighbouring businesses with equal cost or income fail as
            // well.
            EXPECT_GT(rows[i].FirstLevelCost, rows[i - 1].FirstLevelCost);
            EXPECT_GT(rows[i].FirstLevelIncome, rows[i - 1].FirstLevelIncome);
        }
        EXPECT_GE(rows[i].IncomeCooldown, std::chrono::duration_cast<platform::TimeSpan>(1s));
        EXPECT_LE(rows[i].IncomeCooldown, std::chrono::duration_cast<platform::TimeSpan>(30s));
    }
    // The first business has no wait, which lets a new game buy it straight away.
    EXPECT_EQ(rows.front().UnlockCooldown, platform::TimeSpan::zero());
    // A missing table is rejected as invalid and must not be dereferenced.
    EXPECT_FALSE(BusinessRemoteBalanceValidator("Business").Validate(nullptr));
}

}  // namespace
}  // namespace ProjectConfig
