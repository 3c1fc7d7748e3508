/*
 * Checks which analytics lines come out when businesses are bought, upgraded and staffed. The
 * fixture hangs three statistics handlers on the dispatcher of a ten-business chain, and recording
 * reporters turn each event into a line of text to compare. Both attribution handlers write to one
 * recorder, so its lines show their order as well. The last test leaves the chain out and takes
 * the milestone statistics through a save and a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/statistics/AppsFlyerRegionStatisticsBusinessHandler.h"
#include "economy/statistics/AppsFlyerStatisticsBusinessHandler.h"
#include "economy/statistics/BusinessStatisticsSaveHandler.h"
#include "economy/statistics/StatisticsBusinessHandler.h"
#include "economy/testing/BusinessFixtures.h"
#include "economy/testing/RecordingReporters.h"
#include "frame/save/testing/SaveTesting.h"

namespace BusinessSystem {
namespace {

using Lines = std::vector<std::string>;

// Names count from 1 while At counts from 0: business_7 is At(6). The last column is left empty by
// the trailing comma.
std::string Rows(int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i) {
        rows += "business_" + std::to_string(i) + ",10,1,1,1,1,00:00:00,2,\n";
    }
    return rows;
}

struct BusinessAnalytics : ::testing::Test {
    BusinessAnalytics() : Game(Rows(10)) {
        // The order of these AddHandler calls matters to the tests: the plain attribution handler
        // comes before the region one, so "manager type=Manager" is expected ahead of
        // "business_manager2".
        Game.Dispatcher->AddHandler(std::make_shared<StatisticsBusinessHandler>(
            Game.Manager, std::shared_ptr<Statistics::IReporter>(Reporter)));
        Game.Dispatcher->AddHandler(std::make_shared<AppsFlyerStatisticsBusinessHandler>(
            std::shared_ptr<Statistics::IAppsFlyerReporter>(AppsFlyer)));
        Game.Dispatcher->AddHandler(std::make_shared<AppsFlyerRegionStatisticsBusinessHandler>(
            std::make_shared<BusinessRegionStatisticsSettings>(), Game.Manager, Milestones,
            std::shared_ptr<Statistics::IAppsFlyerReporter>(AppsFlyer),
            std::shared_ptr<Statistics::IRegionQuery>(Region)));
        // Enough coins for the purchases, upgrades and hires below, so no step fails for lack of
        // money.
        Game.Currency->Coins = 1'000'000;
        Game.Load();
    }

    void BuyUpTo(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            Game.At(i).TryToBuyBusiness();
        }
    }

    testing::Chain Game;
    std::shared_ptr<testing::RecordingReporter> Reporter = std::make_shared<testing::RecordingReporter>();
    std::shared_ptr<testing::RecordingAppsFlyer> AppsFlyer = std::make_shared<testing::RecordingAppsFlyer>();
    std::shared_ptr<testing::FakeRegion> Region = std::make_shared<testing::FakeRegion>();
    std::shared_ptr<AppsFlyerBusinessStatistics> Milestones = std::make_shared<AppsFlyerBusinessStatistics>();
};

// The purchase leaves the upgrade number at 0, which is reported as Upgrade=0. Nine upgrades bring
// it to 9 and add no line; the free one makes it 10, reported as 10 / 10 = 1.
TEST_F(BusinessAnalytics, APurchaseAndEveryTenthUpgradeAreReported) {
    Game.At(0).TryToBuyBusiness();
    for (int i = 0; i < 9; ++i) {
        Game.At(0).TryToUpgrade();
    }
    EXPECT_EQ(Reporter->Lines, (Lines{"Business Number=1 Upgrade=0"}));
    Game.At(0).TryToFreeUpgrade();
    EXPECT_EQ(Reporter->Lines, (Lines{"Business Number=1 Upgrade=0", "Business Number=1 Upgrade=1"}));
}

TEST_F(BusinessAnalytics, HiresGoToBothChannelsAndOnlyAManagerIsAMilestone) {
    BuyUpTo(2);
    Game.At(1).TryToHireManager();
    Game.At(0).TryToHireMegaManager();
    EXPECT_EQ(Reporter->Lines[2], "Business Business_number=2 Type=Manager");
    EXPECT_EQ(Reporter->Lines[3], "Business Business_number=1 Type=MegaManager");
    EXPECT_EQ(AppsFlyer->Lines,
              (Lines{"manager type=Manager", "business_manager2", "manager type=MegaManager"}));
}

TEST_F(BusinessAnalytics, TheSeventhToTenthPurchasesAreMilestonesOnceOverEveryLife) {
    BuyUpTo(10);
    EXPECT_EQ(AppsFlyer->Lines,
              (Lines{"business_bought7", "business_bought8", "business_bought9", "business_bought10"}));
    AppsFlyer->Lines.clear();
    // Loading default data starts a new life, but Milestones is the same object and still knows
    // the first seven names, so buying them again sends nothing.
    Game.Load();
    BuyUpTo(7);
    EXPECT_TRUE(AppsFlyer->Lines.empty());
}

// Upgrades 1 to 4 come before the range that starts at 5 with a count of 6, and the 11th comes
// after it. The total still counts all 11.
TEST_F(BusinessAnalytics, TheFifthToTenthUpgradesOfAllLivesAreMilestones) {
    BuyUpTo(1);
    for (int i = 0; i < 11; ++i) {
        Game.At(0).TryToUpgrade();
    }
    EXPECT_EQ(AppsFlyer->Lines, (Lines{"business_upgraded5", "business_upgraded6", "business_upgraded7",
                                       "business_upgraded8", "business_upgraded9", "business_upgraded10"}));
    EXPECT_EQ(Milestones->TotalUpgradesCountInAllGames, 11u);
}

TEST_F(BusinessAnalytics, OutsideTheUsTheMilestonesAreCountedButNotSent) {
    Region->US = false;
    BuyUpTo(8);
    Game.At(0).TryToHireManager();
    Region->US = true;
    // Now the region is the US but not by IP, which also holds the milestone back. The plain
    // "manager" event does not depend on the region, hence two such lines.
    Region->IPBased = false;
    Game.At(1).TryToHireManager();
    EXPECT_EQ(AppsFlyer->Lines, (Lines{"manager type=Manager", "manager type=Manager"}));
    const auto state = Milestones->GetState();
    // All eight purchases are stored, although only the 7th and 8th lie in the reporting range.
    EXPECT_EQ(state.BoughtBusiness.size(), 8u);
    EXPECT_EQ(state.BoughtManagers, (Lines{"business_1", "business_2"}));
}

TEST(BusinessStatisticsSaveTest, KeepsTheMilestonesOverEveryLife) {
    auto Milestones = std::make_shared<AppsFlyerBusinessStatistics>();
    Milestones->ReportBusinessBought("business_7");
    Milestones->ReportManagerBought("business_1");
    Milestones->ReportBusinessUpgraded();
    BusinessStatisticsSaveHandler saver(Milestones);
    // A restart before the save shows that a new life leaves the data in place.
    saver.Restart({});
    const SaveSystem::Json save = SaveSystem::testing::SaveOf(saver);
    EXPECT_EQ(save.dump(),
              R"({"BusinessStatistics":{"BoughtBusiness":["business_7"],"BoughtManagers":["business_1"],)"
              R"("TotalUpgradesCountInAllGames":1}})");
    auto loaded = std::make_shared<AppsFlyerBusinessStatistics>();
    BusinessStatisticsSaveHandler reader(loaded);
    SaveSystem::testing::LoadInto(reader, save);
    // False because the loaded state already holds business_7; business_2 is a new name and gives
    // true.
    EXPECT_FALSE(loaded->ReportBusinessBought("business_7"));
    EXPECT_TRUE(loaded->ReportManagerBought("business_2"));
    EXPECT_EQ(loaded->TotalUpgradesCountInAllGames, 1u);
    // A record without fields replaces the earlier data too, so business_7 is gone afterwards.
    SaveSystem::testing::LoadInto(reader, SaveSystem::Json::parse(R"({"BusinessStatistics":{}})"));
    EXPECT_TRUE(loaded->GetState().BoughtBusiness.empty());
}

}  // namespace
}  // namespace BusinessSystem
