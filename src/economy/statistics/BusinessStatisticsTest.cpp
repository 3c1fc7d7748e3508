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

std::string Rows(int count) {
    std::string rows;
    for (int i = 1; i <= count; ++i) {
        rows += "business_" + std::to_string(i) + ",10,1,1,1,1,00:00:00,2,\n";
    }
    return rows;
}

struct BusinessAnalytics : ::testing::Test {
    BusinessAnalytics() : chain(Rows(10)) {
        chain.Dispatcher->AddHandler(std::make_shared<StatisticsBusinessHandler>(
            chain.Manager, std::shared_ptr<Statistics::IReporter>(reporter)));
        chain.Dispatcher->AddHandler(std::make_shared<AppsFlyerStatisticsBusinessHandler>(
            std::shared_ptr<Statistics::IAppsFlyerReporter>(appsFlyer)));
        chain.Dispatcher->AddHandler(std::make_shared<AppsFlyerRegionStatisticsBusinessHandler>(
            std::make_shared<BusinessRegionStatisticsSettings>(), chain.Manager, statistics,
            std::shared_ptr<Statistics::IAppsFlyerReporter>(appsFlyer),
            std::shared_ptr<Statistics::IRegionQuery>(region)));
        chain.Currency->Coins = 1'000'000;
        chain.Load();
    }

    void BuyUpTo(std::size_t count) {
        for (std::size_t i = 0; i < count; ++i) {
            chain.At(i).TryToBuyBusiness();
        }
    }

    testing::Chain chain;
    std::shared_ptr<testing::RecordingReporter> reporter = std::make_shared<testing::RecordingReporter>();
    std::shared_ptr<testing::RecordingAppsFlyer> appsFlyer = std::make_shared<testing::RecordingAppsFlyer>();
    std::shared_ptr<testing::FakeRegion> region = std::make_shared<testing::FakeRegion>();
    std::shared_ptr<AppsFlyerBusinessStatistics> statistics = std::make_shared<AppsFlyerBusinessStatistics>();
};

TEST_F(BusinessAnalytics, APurchaseAndEveryTenthUpgradeAreReported) {
    chain.At(0).TryToBuyBusiness();
    for (int i = 0; i < 9; ++i) {
        chain.At(0).TryToUpgrade();
    }
    EXPECT_EQ(reporter->Lines, (Lines{"Business Number=1 Upgrade=0"}));
    chain.At(0).TryToFreeUpgrade();
    EXPECT_EQ(reporter->Lines, (Lines{"Business Number=1 Upgrade=0", "Business Number=1 Upgrade=1"}));
}

TEST_F(BusinessAnalytics, HiresGoToBothChannelsAndOnlyAManagerIsAMilestone) {
    BuyUpTo(2);
    chain.At(1).TryToHireManager();
    chain.At(0).TryToHireMegaManager();
    EXPECT_EQ(reporter->Lines[2], "Business Business_number=2 Type=Manager");
    EXPECT_EQ(reporter->Lines[3], "Business Business_number=1 Type=MegaManager");
    EXPECT_EQ(appsFlyer->Lines,
              (Lines{"manager type=Manager", "business_manager2", "manager type=MegaManager"}));
}

TEST_F(BusinessAnalytics, TheSeventhToTenthPurchasesAreMilestonesOnceOverEveryLife) {
    BuyUpTo(10);
    EXPECT_EQ(appsFlyer->Lines,
              (Lines{"business_bought7", "business_bought8", "business_bought9", "business_bought10"}));
    appsFlyer->Lines.clear();
    chain.Load();
    BuyUpTo(7);
    EXPECT_TRUE(appsFlyer->Lines.empty());
}

TEST_F(BusinessAnalytics, TheFifthToTenthUpgradesOfAllLivesAreMilestones) {
    BuyUpTo(1);
    for (int i = 0; i < 11; ++i) {
        chain.At(0).TryToUpgrade();
    }
    EXPECT_EQ(appsFlyer->Lines, (Lines{"business_upgraded5", "business_upgraded6", "business_upgraded7",
                                       "business_upgraded8", "business_upgraded9", "business_upgraded10"}));
    EXPECT_EQ(statistics->TotalUpgradesCountInAllGames, 11u);
}

TEST_F(BusinessAnalytics, OutsideTheUsTheMilestonesAreCountedButNotSent) {
    region->US = false;
    BuyUpTo(8);
    chain.At(0).TryToHireManager();
    region->US = true;
    region->IPBased = false;
    chain.At(1).TryToHireManager();
    EXPECT_EQ(appsFlyer->Lines, (Lines{"manager type=Manager", "manager type=Manager"}));
    const auto state = statistics->GetState();
    EXPECT_EQ(state.BoughtBusiness.size(), 8u);
    EXPECT_EQ(state.BoughtManagers, (Lines{"business_1", "business_2"}));
}

TEST(BusinessStatisticsSaveTest, KeepsTheMilestonesOverEveryLife) {
    auto statistics = std::make_shared<AppsFlyerBusinessStatistics>();
    statistics->ReportBusinessBought("business_7");
    statistics->ReportManagerBought("business_1");
    statistics->ReportBusinessUpgraded();
    BusinessStatisticsSaveHandler saver(statistics);
    saver.Restart({});
    const SaveSystem::Json save = SaveSystem::testing::SaveOf(saver);
    EXPECT_EQ(save.dump(),
              R"({"BusinessStatistics":{"BoughtBusiness":["business_7"],"BoughtManagers":["business_1"],)"
              R"("TotalUpgradesCountInAllGames":1}})");
    auto loaded = std::make_shared<AppsFlyerBusinessStatistics>();
    BusinessStatisticsSaveHandler reader(loaded);
    SaveSystem::testing::LoadInto(reader, save);
    EXPECT_FALSE(loaded->ReportBusinessBought("business_7"));
    EXPECT_TRUE(loaded->ReportManagerBought("business_2"));
    EXPECT_EQ(loaded->TotalUpgradesCountInAllGames, 1u);
    SaveSystem::testing::LoadInto(reader, SaveSystem::Json::parse(R"({"BusinessStatistics":{}})"));
    EXPECT_TRUE(loaded->GetState().BoughtBusiness.empty());
}

}  // namespace
}  // namespace BusinessSystem
