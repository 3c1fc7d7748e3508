/*
 * Tests the bankruptcy model with real State, Resolver, Confirmer and handler objects, and fakes
 * at the edges for the restart, the video reward and the reporter. Each test builds its own World,
 * starts a bankruptcy through Start and ends it through one of the ways out. The results are read
 * from the pending flag, the coins and the recorded lines. The last tests cover the task and the
 * save record, which both follow the same flag.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/money/Balance.h"
#include "economy/bankrupt/BankruptModel.h"
#include "economy/bankrupt/BankruptWays.h"
#include "economy/testing/RecordingReporters.h"
#include "frame/save/testing/SaveTesting.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/StarsReward.h"

namespace BankruptSystem {
namespace {

// Keeps both calls in one list, so a test can check their order as well as their number.
class FakeRestart final : public IBankruptRestart {
public:
    void GoBankrupt() override { Lines.push_back("restart"); }
    void ReopenCurrentScene() override { Lines.push_back("reopen"); }
    std::vector<std::string> Lines;
};

// Adds a fixed 100 straight to the balance, with no coins reward in between that
// BankruptRewardConsumer could take as an InApp way out.
class FakeVideoReward final : public ICoinsVideoReward {
public:
    explicit FakeVideoReward(std::shared_ptr<GameCore::Balance> balance) : m_Balance(std::move(balance)) {}
    void Activate() override { m_Balance->Add(ProjectUtils::BigNumber(100)); }

private:
    std::shared_ptr<GameCore::Balance> m_Balance;
};

// Member order matters: members are initialised from top to bottom and later ones use earlier
// ones. Dispatcher needs Reporter, and Ways, Start and GiveIn need Pending and Dispatcher.
struct World {
    std::shared_ptr<State> Pending = std::make_shared<State>();
    std::shared_ptr<GameCore::Balance> Coins = [] {
        auto coins = std::make_shared<GameCore::Balance>();
        // Starts above zero so that the reset to zero by InitiateBankrupt can be seen.
        coins->Set(ProjectUtils::BigNumber(750));
        return coins;
    }();
    std::shared_ptr<BusinessSystem::testing::RecordingReporter> Reporter =
        std::make_shared<BusinessSystem::testing::RecordingReporter>();
    std::shared_ptr<BankruptDispatcher> Dispatcher =
        std::make_shared<BankruptDispatcher>(std::vector<std::shared_ptr<IBankruptHandler>>{
            std::make_shared<StatisticsBankruptHandler>(di::Optional<Statistics::IReporter>(Reporter))});
    std::shared_ptr<Resolver> Ways = std::make_shared<Resolver>(Pending, Dispatcher);
    std::shared_ptr<FakeRestart> Restart = std::make_shared<FakeRestart>();
    Initiator Start{Pending, Coins, Dispatcher};
    Confirmer GiveIn{Dispatcher, di::Optional<IBankruptRestart>(Restart), Pending};
};

TEST(BankruptTest, AnUnpaidMonthSetsTheCoinsToZeroAndWaitsForAWayOut) {
    World world;
    world.Start.InitiateBankrupt();
    EXPECT_TRUE(world.Pending->IsInitiated());
    EXPECT_EQ(world.Coins->Value(), ProjectUtils::BigNumber());
    EXPECT_TRUE(world.Reporter->Lines.empty()) << "the start itself reports nothing";
    world.Start.InitiateBankrupt();
    EXPECT_TRUE(world.Pending->IsInitiated()) << "another unpaid month starts it again";
}

TEST(BankruptTest, EachWayOutEndsItOnceWithItsButton) {
    struct Case {
        BankruptResolveWay Way;
        const char* Line;
    };
    for (const Case& c :
         {Case{BankruptResolveWay::InApp, "bankrupt button=BuyMoney"},
          Case{BankruptResolveWay::RewardedVideo, "bankrupt button=RewardMoney"},
          Case{BankruptResolveWay::SellCars, "bankrupt button=SellCar"},
          Case{BankruptResolveWay::SellCollectionCars, "bankrupt button=SellCollectiblesCar"}}) {
        // A new World for each case, so the recorded lines start empty and the flag starts
        // cleared.
        World world;
        world.Ways->Resolve(c.Way);
        EXPECT_TRUE(world.Reporter->Lines.empty()) << "nothing pending: " << c.Line;
        world.Start.InitiateBankrupt();
        world.Ways->Resolve(c.Way);
        // The first call cleared the flag, so this one returns early and the list still holds one
        // line.
        world.Ways->Resolve(c.Way);
        EXPECT_FALSE(world.Pending->IsInitiated());
        EXPECT_EQ(world.Reporter->Lines, std::vector<std::string>{c.Line});
    }
    // The enum has a fixed underlying type, so 9 is a valid value even though no enumerator has
    // it; it matches no case and reaches the fallback.
    EXPECT_EQ(StatisticsBankruptHandler::ButtonOf(static_cast<BankruptResolveWay>(9)), "Unknown");
}

TEST(BankruptTest, ConfirmingStartsTheBankruptLifeOnlyWhilePending) {
    World world;
    // Nothing is pending yet, so Confirm must leave the restart untouched.
    world.GiveIn.Confirm();
    EXPECT_TRUE(world.Restart->Lines.empty());
    world.Start.InitiateBankrupt();
    world.GiveIn.Confirm();
    EXPECT_FALSE(world.Pending->IsInitiated());
    EXPECT_EQ(world.Restart->Lines, (std::vector<std::string>{"restart", "reopen"}));
    EXPECT_EQ(world.Reporter->Lines, std::vector<std::string>{"bankrupt button=GoBankrupt"});
}

TEST(BankruptTest, ACoinsRewardAndASoldCarAreWaysOutAndOtherRewardsAreNot) {
    World world;
    BankruptRewardConsumer bankrupt(world.Ways);
    // The coins overload of Consume is protected in the consumer, so the test calls through the
    // public interface, which takes any reward.
    RewardSystem::IRewardConsumer& consumer = bankrupt;
    EXPECT_EQ(consumer.GetRewardTypes(), std::vector<std::string_view>{RewardSystem::CoinsReward::KindTag});
    BankruptItemsProcessor transport(world.Ways);
    EXPECT_EQ(transport.Category(), "Transport");
    world.Start.InitiateBankrupt();
    consumer.Consume(RewardSystem::StarsReward(3));
    EXPECT_TRUE(world.Pending->IsInitiated());
    // A null item is fine here because the processor's three item methods ignore their argument.
    transport.Activate(nullptr);
    transport.Restore(nullptr);
    EXPECT_TRUE(world.Pending->IsInitiated()) << "only a transport leaving counts";
    consumer.Consume(RewardSystem::CoinsReward(ProjectUtils::BigNumber(10)));
    EXPECT_FALSE(world.Pending->IsInitiated());

    // The coins reward ended the first bankruptcy; a second one is needed to show that a sold
    // transport ends it too.
    world.Start.InitiateBankrupt();
    transport.Deactivate(nullptr);
    EXPECT_FALSE(world.Pending->IsInitiated());
    // One line for each of the two bankruptcies, in order. The stars reward, Activate and Restore
    // added none.
    EXPECT_EQ(world.Reporter->Lines,
              (std::vector<std::string>{"bankrupt button=BuyMoney", "bankrupt button=SellCar"}));
}

TEST(BankruptTest, TheVideoPaysItsCoinsDirectlyThenResolves) {
    World world;
    RewardedVideoBankruptRewardActivator video(
        di::Optional<ICoinsVideoReward>(std::make_shared<FakeVideoReward>(world.Coins)), world.Ways);
    EXPECT_EQ(video.Locations(), std::vector<Ads::RewardedVideoLocation>{CoinsBankruptLocation});
    EXPECT_EQ(static_cast<int>(CoinsBankruptLocation), 25);
    world.Start.InitiateBankrupt();
    video.Activate(CoinsBankruptLocation, "", false);
    // The coins go from 750 to 0 at the start, then the video adds 100. A total of 850 would mean
    // the reset was lost.
    EXPECT_EQ(world.Coins->Value(), ProjectUtils::BigNumber(100));
    EXPECT_EQ(world.Reporter->Lines, std::vector<std::string>{"bankrupt button=RewardMoney"});
}

TEST(BankruptTest, TheTaskShowsTheDialogAtAnyPlaceUntilTheBankruptcyEnds) {
    World world;
    // Without a dialog manager Start opens nothing, which leaves the task's answers to depend on
    // the flag alone.
    BankruptTask task(nullptr, world.Pending);
    EXPECT_EQ(task.Priority(), 2);
    EXPECT_TRUE(task.DoNotRemove());
    EXPECT_FALSE(task.IsReady("Main"));
    world.Start.InitiateBankrupt();
    for (const char* place : {"Main", "MainOnEnter", "Global", "Job"}) {
        EXPECT_TRUE(task.IsReady(place)) << place;
    }
    task.Start("Job");
    // Start does not complete the task; it lasts until the flag is cleared.
    EXPECT_FALSE(task.IsCompleted());
    world.Ways->Resolve(BankruptResolveWay::InApp);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(BankruptTest, TheRecordIsTrueWhilePendingAndAbsentOtherwise) {
    World world;
    SaveHandler handler(world.Pending);
    const SaveSystem::Json empty = SaveSystem::testing::SaveOf(handler);
    // With nothing pending GetState gives nullopt, so the key is left out rather than written as
    // false.
    EXPECT_FALSE(empty.contains("Bankrupt"));

    world.Start.InitiateBankrupt();
    const SaveSystem::Json saved = SaveSystem::testing::SaveOf(handler);
    EXPECT_EQ(saved.at("Bankrupt"), true);

    World loaded;
    SaveHandler reader(loaded.Pending);
    SaveSystem::testing::LoadInto(reader, saved);
    EXPECT_TRUE(loaded.Pending->IsInitiated());
    reader.Restart({});
    EXPECT_FALSE(loaded.Pending->IsInitiated());
    // Sets the flag again first, so the empty save that follows has something to clear through
    // value_or(false).
    SaveSystem::testing::LoadInto(reader, saved);
    SaveSystem::testing::LoadInto(reader, empty);
    EXPECT_FALSE(loaded.Pending->IsInitiated()) << "no record, no bankruptcy";
}

}  // namespace
}  // namespace BankruptSystem
