/*
 * Tests the path of a mega manager from the store item to the hire, and the two save handlers
 * beside it. The delivery tests share one chain with two bought businesses, select a business,
 * pass in an activated item, and then read the recorded events and the selection. The save tests
 * write one object's state to JSON and load it into a second object, so nothing can pass by still
 * being in memory. The statistics test also follows the counts through a new life.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/managers/BusinessManagerStoreItemSelector.h"
#include "economy/managers/BusinessMegaManagerActivationHandler.h"
#include "economy/managers/ManagersStatisticsBusinessHandler.h"
#include "economy/managers/ManagersStatisticsSaveHandler.h"
#include "economy/managers/MegaManagerPurchaseStateSaveHandler.h"
#include "economy/testing/BusinessFixtures.h"
#include "economy/testing/RecordingReporters.h"
#include "frame/save/testing/SaveTesting.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/CoinsReward.h"

namespace BusinessSystem {
namespace {

// Seventeen businesses without countdowns.
std::string Rows(int count) {
    // The caller sets the number of rows: 17 for the selector tests, 6 for the delivery tests. The
    // rows differ in nothing but their names.
    std::string rows;
    for (int i = 1; i <= count; ++i) {
        rows += "business_" + std::to_string(i) + ",10,1,10,1,100,00:00:00,2,\n";
    }
    return rows;
}

struct StoreItemCase {
    const char* Business;
    const char* Item;
};

class StoreItemSelectorTest : public ::testing::TestWithParam<StoreItemCase> {};

// Seventeen rows are enough to reach the fourth item, which starts at the sixteenth place.
TEST_P(StoreItemSelectorTest, MapsAPlaceInTheChainToItsStoreItem) {
    testing::Chain Game(Rows(17));
    const BusinessManagerStoreItemSelector selector(BusinessManagerStoreItemSelector::DefaultItems(),
                                                    Game.Manager);
    EXPECT_EQ(selector.GetStoreItemName(GetParam().Business), GetParam().Item);
}

// The cases sit on the edges of groups of five: place 5 still gives the first item and place 6 the
// second, place 15 still the third and place 16 the fourth.
INSTANTIATE_TEST_SUITE_P(Positions, StoreItemSelectorTest,
                         ::testing::Values(StoreItemCase{"business_1", "MegaManager1"},
                                           StoreItemCase{"business_5", "MegaManager1"},
                                           StoreItemCase{"business_6", "MegaManager2"},
                                           StoreItemCase{"business_11", "MegaManager3"},
                                           StoreItemCase{"business_15", "MegaManager3"},
                                           StoreItemCase{"business_16", "MegaManager4"},
                                           StoreItemCase{"business_17", "MegaManager4"},
                                           // Not in the Game: the first place.
                                           StoreItemCase{"business_99", "MegaManager1"}));

struct MegaManagerDelivery : ::testing::Test {
    MegaManagerDelivery() : Game(Rows(6)) {
        // Enough for both purchases below and for the manager that a later test hires.
        Game.Currency->Coins = 1000;
        Game.Load();
        Game.At(0).TryToBuyBusiness();
        Game.At(1).TryToBuyBusiness();
        // Drops whatever the purchases recorded, so the tests can compare the whole list with what
        // the delivery alone adds.
        Game.Handler->Lines.clear();
    }

    testing::Chain Game;
    std::shared_ptr<MegaManagerPurchaseSettings> Selection = std::make_shared<MegaManagerPurchaseSettings>();
    // Declared after Game and Selection because it is built from both, and members are initialised
    // in the order of their declaration. It shares Selection with the tests, which is how they
    // choose the business.
    BusinessMegaManagerActivationHandler Delivery{
        std::make_shared<BusinessManagerStoreItemSelector>(BusinessManagerStoreItemSelector::DefaultItems(),
                                                           Game.Manager),
        Selection, Game.Manager};
};

TEST_F(MegaManagerDelivery, TheRightItemHiresTheSelectedBusinessesMegaManager) {
    Selection->SelectBusiness("business_2");
    const RewardSystem::CoinsReward coins(100u);
    // Another item's activation must not use up the selection: the player's choice has to last
    // until the mega manager's own item arrives.
    Delivery.OnActivated("Coins1", &coins);
    EXPECT_TRUE(Selection->IsBusinessSelected());
    Delivery.OnActivated("MegaManager1", nullptr);
    EXPECT_FALSE(Selection->IsBusinessSelected());
    EXPECT_TRUE(Game.At(1).HasMegaManager());
    // Comparing the whole list also shows that the coins raised no event and that the hire was
    // announced once.
    EXPECT_EQ(Game.Handler->Lines, (std::vector<std::string>{"mega business_2"}));
}

TEST_F(MegaManagerDelivery, TheAutoCollectBoosterIsAnnouncedOnceAndKeepsTheSelection) {
    Selection->SelectBusiness("business_1");
    const RewardSystem::BoosterReward booster("Business", ProjectUtils::Duration::Seconds(3600));
    Delivery.OnActivated("Chief", &booster);
    // Two businesses are bought, yet one line is expected: the booster is announced once, not once
    // for each business.
    EXPECT_EQ(Game.Handler->Lines, (std::vector<std::string>{"autocollect"}));
    EXPECT_EQ(Selection->GetSelectedBusiness(), "business_1");
}

TEST_F(MegaManagerDelivery, NothingIsDeliveredWithoutASelectionOrForAnUnknownBusiness) {
    Delivery.OnActivated("MegaManager1", nullptr);
    // No row has this name. The selection is expected to stay as it was, unlike after a successful
    // delivery, which clears it.
    Selection->SelectBusiness("business_42");
    Delivery.OnActivated("MegaManager1", nullptr);
    EXPECT_TRUE(Game.Handler->Lines.empty());
    EXPECT_EQ(Selection->GetSelectedBusiness(), "business_42");
}

// The mega manager is added beside the manager and does not take its place.
TEST_F(MegaManagerDelivery, AManagerAndAMegaManagerBothStay) {
    Game.At(0).TryToHireManager();
    Selection->SelectBusiness("business_1");
    Delivery.OnActivated("MegaManager1", nullptr);
    EXPECT_TRUE(Game.At(0).HasManager());
    EXPECT_TRUE(Game.At(0).HasMegaManager());
}

TEST(MegaManagerPurchaseSaveTest, TheSelectionIsSavedWhileThereIsOneAndANewLifeDropsIt) {
    using namespace SaveSystem::testing;
    auto settings = std::make_shared<MegaManagerPurchaseSettings>();
    MegaManagerPurchaseStateSaveHandler handler(settings);
    // With no selection the key itself is absent, not present with an empty name.
    EXPECT_FALSE(SaveOf(handler).contains("MegaManagerPurchase"));
    settings->SelectBusiness("business_3");
    const SaveSystem::Json save = SaveOf(handler);
    EXPECT_EQ(save.dump(), R"({"MegaManagerPurchase":{"SelectedBusiness":"business_3"}})");
    auto other = std::make_shared<MegaManagerPurchaseSettings>();
    MegaManagerPurchaseStateSaveHandler reader(other);
    LoadInto(reader, save);
    EXPECT_EQ(other->GetSelectedBusiness(), "business_3");
    // The new life goes through the handler that wrote the save, so its own settings lose
    // "business_3" while the other object still holds it.
    handler.Restart({});
    EXPECT_FALSE(SaveOf(handler).contains("MegaManagerPurchase"));
    // Loading a save without the record must also remove the name that the load before it brought
    // in.
    LoadInto(reader, SaveSystem::Json::object());
    EXPECT_FALSE(other->IsBusinessSelected());
}

TEST(ManagersStatisticsTest, CountsHiresOverEveryLifeAndReportsTheSum) {
    auto statistics = std::make_shared<ManagersStatistics>();
    auto reporter = std::make_shared<testing::RecordingReporter>();
    ManagersStatisticsBusinessHandler handler(statistics, std::shared_ptr<Statistics::IReporter>(reporter));
    handler.OnManagerBought("business_1");
    ManagersStatisticsSaveHandler saver(statistics);
    // The new life falls between the two hires: the second report must say 2, where a cleared
    // count would say 1 again.
    saver.Restart({});
    handler.OnMegaManagerBought("business_2");
    // Buying a business is no hire, so it must add neither a count nor a report line.
    handler.OnBusinessBought("business_3");
    EXPECT_EQ(reporter->Lines, (std::vector<std::string>{"prop manager_use=1", "prop manager_use=2"}));
    const SaveSystem::Json save = SaveSystem::testing::SaveOf(saver);
    EXPECT_EQ(
        save.dump(),
        R"({"BusinessManagersStatistics":{"CountOfManagersInAllGames":1,"CountOfMegaManagersInAllGames":1}})");
    auto loaded = std::make_shared<ManagersStatistics>();
    ManagersStatisticsSaveHandler reader(loaded);
    SaveSystem::testing::LoadInto(reader, save);
    EXPECT_EQ(loaded->GetState().CountOfManagersInAllGames, 1u);
    EXPECT_EQ(loaded->GetState().CountOfMegaManagersInAllGames, 1u);
    // The counts were 1 and 1 after the first load, so a sum of 0 shows that a missing record
    // resets them.
    SaveSystem::testing::LoadInto(reader, SaveSystem::Json::object());
    EXPECT_EQ(loaded->GetCountOfAnyManagersInAllGames(), 0u);
}

}  // namespace
}  // namespace BusinessSystem
