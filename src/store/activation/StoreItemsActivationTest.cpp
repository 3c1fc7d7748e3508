/*
 * Tests the grant of store items through a container with the installer's own bindings and
 * recording fakes around them. Each test builds a World, calls it by item name, then reads what
 * happened from the shared journal, the reporter's events, the saved records or the set of granted
 * names. The journal keeps the order of entries, so comparing it whole checks sequence as well as
 * content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "frame/save/ISaveHandler.h"
#include "frame/save/ValueContainers.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/seams/IStoreItemRewards.h"
#include "store/activation/ActivatedItemsSet.h"
#include "store/activation/StatisticsState.h"
#include "store/activation/StoreItemsManager.h"
#include "store/install/StoreItemsActivatorInstaller.h"
#include "store/testing/StoreWorld.h"

namespace StoreItemsActivation {
namespace {

using StoreItems::Testing::Journal;

// Small and Big give 100 and 250 coins, so Pack, which lists them in one quoted field split by a
// line break, must give 350. StarsForCoins and StarsPaid give the same 3 stars and differ in how
// they are paid for, which the statistics test relies on.
constexpr const char* Catalogue =
    "Small,Coins,100,,0\n"
    "Big,,250,,0\n"
    "Pack,Bundles,\"Small\nBig\",pack,1.99\n"
    "StarsForCoins,Stars,3,,1000\n"
    "StarsPaid,,3,starspaid,0.99\n"
    "TicketsForCoins,Tickets,5,,500\n"
    "NoAds,NoAds,,noads,2.99\n";

// A fresh container for each test, so grants and counts don't leak between tests.
struct World {
    std::shared_ptr<Journal> Log = std::make_shared<Journal>();
    di::Container Container;

    World() {
        StoreItems::Testing::BindBase(Container, StoreItems::Testing::LibraryOf(Catalogue), Log);
        // Bound ahead of the installer's own handlers, with a second recorder bound after them:
        // the journal then shows that binding order is the order of the calls.
        Container.Bind<IActivationHandler>().FromInstance(
            std::make_shared<StoreItems::Testing::RecordingHandler>(Log, "before"));
        StoreItemsActivatorInstaller().InstallBindings(Container);
        Container.Bind<IActivationHandler>().FromInstance(
            std::make_shared<StoreItems::Testing::RecordingHandler>(Log, "after"));
        Container.ResolveNonLazy();
    }
    std::shared_ptr<StoreItemsManager> Manager() { return Container.Resolve<StoreItemsManager>(); }
    std::shared_ptr<StoreItems::ActivatedItemsSet> Marked() {
        return Container.Resolve<StoreItems::ActivatedItemsSet>();
    }
    // The list belongs to the container's reporter, so the reference must not outlive the world.
    std::vector<StoreItems::Testing::RecordingReporter::Event>& Events() {
        return Container.Resolve<StoreItems::Testing::RecordingReporter>()->Events;
    }
};

TEST(StoreItemsActivationTest, ABundleGrantsOneMergedRewardAndEveryHandlerHearsItOnceInOrder) {
    World world;
    struct Counter final : ProjectUtils::IUpdateDispatcher::IObserver {
        std::shared_ptr<Journal> Log;
        void OnUpdate() override { Log->push_back("update"); }
    } counter;
    counter.Log = world.Log;
    world.Container.Resolve<ProjectUtils::UpdateDispatcher>()->AddObserver(&counter, 0);
    world.Manager()->Activate("Pack");
    // The dispatcher was given the address of a local that is destroyed before world, so it is
    // taken off first.
    world.Container.Resolve<ProjectUtils::UpdateDispatcher>()->RemoveObserver(&counter);
    // One merged reward of 100 + 250 comes first, then the handlers, then a single update; a
    // reward per member would show as two coins entries.
    EXPECT_EQ(*world.Log, (Journal{"coins 350", "before Pack", "after Pack", "update"}));
    for (const char* name : {"Pack", "Small", "Big"}) {
        EXPECT_TRUE(world.Marked()->IsActivated(name)) << name;
    }
    EXPECT_FALSE(world.Marked()->IsActivated("NoAds"));
}

TEST(StoreItemsActivationTest, AnUnknownNameGrantsNothingAndIsNotBought) {
    World world;
    world.Manager()->Activate("Nobody");
    EXPECT_TRUE(world.Log->empty());
    EXPECT_FALSE(world.Manager()->IsBought("Nobody"));
}

TEST(StoreItemsActivationTest, OnlyANonConsumableItemIsBoughtByItsGrant) {
    World world;
    world.Manager()->Activate("Small");
    world.Manager()->Activate("NoAds");
    // Small has just been granted and still counts as not bought; Pack was not granted here at
    // all.
    EXPECT_FALSE(world.Manager()->IsBought("Small"));
    EXPECT_TRUE(world.Manager()->IsBought("NoAds"));
    EXPECT_FALSE(world.Manager()->IsBought("Pack"));
}

TEST(StoreItemsActivationTest, CoinsPurchasesOfStarsAndTicketsAreCountedAndReported) {
    World world;
    world.Manager()->Activate("StarsForCoins");
    world.Manager()->Activate("StarsPaid");
    world.Manager()->Activate("StarsForCoins");
    world.Manager()->Activate("TicketsForCoins");
    using Event = StoreItems::Testing::RecordingReporter::Event;
    // The paid stars between the two coins purchases leave no event and no gap: the second one is
    // sent as 2. Tickets have their own count and start at 1.
    EXPECT_EQ(world.Events(), (std::vector<Event>{{"buy_hard_for_soft", {{"time", std::int32_t{1}}}},
                                                  {"buy_hard_for_soft", {{"time", std::int32_t{2}}}},
                                                  {"buy_ticket_for_soft", {{"time", std::int32_t{1}}}}}));
}

TEST(StoreItemsActivationTest, AGrantWhileTheLifeIsOverBringsTheCharacterBackOnce) {
    World world;
    world.Container.Resolve<ProjectUtils::GameState>()->Status = ProjectUtils::GameStatus::Finished;
    world.Manager()->Activate("NoAds");
    EXPECT_EQ(std::count(world.Log->begin(), world.Log->end(), "resurrect InApp"), 1);
    // With the life running again the same grant adds no entry, so the count stays at 1.
    world.Container.Resolve<ProjectUtils::GameState>()->Status = ProjectUtils::GameStatus::Active;
    world.Manager()->Activate("NoAds");
    EXPECT_EQ(std::count(world.Log->begin(), world.Log->end(), "resurrect InApp"), 1);
}

TEST(StoreItemsActivationTest, TheRecordsRoundTripAndOutliveANewLife) {
    World world;
    world.Manager()->Activate("Pack");
    world.Manager()->Activate("StarsForCoins");
    const auto handlers = world.Container.ResolveAll<SaveSystem::ISaveHandler>();
    SaveSystem::JsonWriteValueContainer written;
    for (const auto& handler : handlers) {
        handler->Save(written);
    }
    // Pack brings in its members, and the names come sorted from the set, not in the order of
    // granting.
    EXPECT_EQ(written.GetRoot()["Store"]["ActivatedItems"],
              (SaveSystem::Json{"Big", "Pack", "Small", "StarsForCoins"}));
    EXPECT_EQ(written.GetRoot()["StoreStatistics"],
              (SaveSystem::Json{{"CoinsToStarsPurchasesCount", 1}, {"CoinsToTicketsPurchasesCount", 0}}));

    // A second world takes nothing from the first but the written JSON, so what it knows was
    // loaded.
    World loaded;
    SaveSystem::RestartSettings hardBankruptcy;
    hardBankruptcy.HardMode = true;
    hardBankruptcy.Bankrupt = true;
    for (const auto& handler : loaded.Container.ResolveAll<SaveSystem::ISaveHandler>()) {
        handler->Load(SaveSystem::JsonReadValueContainer(written.GetRoot()));
        // Restart follows the load with hard mode and bankruptcy both set, and must leave the
        // records alone.
        handler->Restart(hardBankruptcy);
    }
    EXPECT_TRUE(loaded.Marked()->IsActivated("Pack"));
    EXPECT_TRUE(loaded.Marked()->IsActivated("Small"));
    loaded.Manager()->Activate("StarsForCoins");
    // One loaded purchase plus this one makes 2; a lost record would give 1.
    EXPECT_EQ(loaded.Container.Resolve<StatisticsState>()->CoinsToStarsPurchasesCount, 2);

    // A save without the counts keeps them; one without the names has none.
    const SaveSystem::Json empty = SaveSystem::Json::object();
    for (const auto& handler : loaded.Container.ResolveAll<SaveSystem::ISaveHandler>()) {
        handler->Load(SaveSystem::JsonReadValueContainer(empty));
    }
    EXPECT_EQ(loaded.Container.Resolve<StatisticsState>()->CoinsToStarsPurchasesCount, 2);
    EXPECT_FALSE(loaded.Marked()->IsActivated("Pack"));
}

TEST(StoreItemsActivationTest, TheCoreSeesTheGrantedNamesThroughItsOwnInterface) {
    World world;
    world.Manager()->Activate("NoAds");
    EXPECT_TRUE(world.Container.Resolve<StoreItems::IActivatedItemsSet>()->IsActivated("NoAds"));
    // The same address rules out a copy that later grants would not reach.
    EXPECT_EQ(world.Container.Resolve<StoreItems::IActivatedItemsSet>().get(), world.Marked().get());
}

// A store item in a server letter grants what its purchase grants, merged across a bundle, but it
// is no purchase: nothing is marked bought and no activation handler hears of it.
TEST(StoreItemsActivationTest, ALetterSeesTheRewardABoughtItemGrantsWithoutBuyingIt) {
    World world;
    const auto rewards = world.Container.Resolve<RewardSystem::IStoreItemRewards>();
    const RewardSystem::RewardPtr pack = rewards->BuildItemReward("Pack");
    ASSERT_NE(pack, nullptr);
    const auto* coins = RewardSystem::RewardAs<RewardSystem::CoinsReward>(*pack);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Value().ToDouble(), 350.0);
    ASSERT_NE(rewards->BuildItemReward("NoAds"), nullptr);
    EXPECT_EQ(rewards->BuildItemReward("NoAds")->Kind(), "NoAdsReward");
    EXPECT_EQ(rewards->BuildItemReward("Nobody"), nullptr);
    // Building only returns the reward: it isn't handed out, and the recording handlers stay
    // silent.
    EXPECT_TRUE(world.Log->empty());
    EXPECT_FALSE(world.Marked()->IsActivated("Pack"));
    EXPECT_FALSE(world.Manager()->IsBought("NoAds"));
}

}  // namespace
}  // namespace StoreItemsActivation
