/*
 * Checks a car upgrade from payment to taking the car, along with speed-ups, saving, loading and a
 * new life. The fixture wires the activator, the save handler and the upgrade handler to one
 * cooldown and one resolver, so a change made through one shows through the others. Time moves
 * only when a test calls Advance, which makes the remaining waits exact. Events are counted in
 * Completed and Stopped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "collections/CollectionInstaller.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUpgradeResolver.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "collections/cars/upgrade/CarCooldown.h"
#include "collections/cars/upgrade/CarCooldownActivator.h"
#include "collections/cars/upgrade/CarCooldownSpeedUp.h"
#include "collections/cars/upgrade/CarServerTimer.h"
#include "collections/cars/upgrade/CarUpgradeHandler.h"
#include "collections/cars/upgrade/CooldownSaveHandler.h"
#include "core/money/Balance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "frame/UpdateDispatcher.h"

namespace GameCollection {
namespace {

using namespace std::chrono;
using platform::TimeSpan;
using ProjectUtils::BigNumber;
using SaveSystem::Json;

// Turns whole seconds into the platform's own span type, so expected waits compare directly with
// the cooldown's.
TimeSpan Seconds(std::int64_t value) {
    return duration_cast<TimeSpan>(seconds(value));
}

class CarCooldownTest : public testing::Test {
protected:
    // The starting funds cover any one upgrade of SmallCollection, the dearest being 7000 coins or
    // 12 tickets.
    CarCooldownTest() {
        Balance->Set(BigNumber(100'000));
        Tickets->Add(20);
        Subscriptions.push_back(Cooldown->CompletedEvent().Subscribe([this] { ++Completed; }));
        Subscriptions.push_back(Cooldown->StopEvent().Subscribe([this] { ++Stopped; }));
    }

    // Hands out the collection's own item, so a status set through it is what the save handler
    // sees.
    ItemPtr Car(const std::string& name) const { return Collection->GetItem(name); }
    TimeSpan Remaining() const { return Cooldown->GetRemainingTime(); }

    // Members are built in the order they are declared, so the clock, collection, cooldown,
    // resolver and balances must stay above the activator and handlers that take them.
    std::shared_ptr<Testing::ManualServerTime> Time = std::make_shared<Testing::ManualServerTime>();
    std::shared_ptr<CarsCollection> Collection = Testing::SmallCollection();
    std::shared_ptr<CarCooldown> Cooldown =
        std::make_shared<CarCooldown>(std::make_shared<CarServerTimer>(Time));
    std::shared_ptr<CarsUpgradeResolver> Resolver =
        std::make_shared<CarsUpgradeResolver>(CollectionInstaller::CarsUpgradeDependency());
    std::shared_ptr<GameCore::Balance> Balance = std::make_shared<GameCore::Balance>();
    std::shared_ptr<Tickets::TicketsBalance> Tickets = std::make_shared<Tickets::TicketsBalance>();
    CarCooldownActivator Activator{Cooldown,
                                   Balance,
                                   Tickets,
                                   di::Optional<GameView::DialogManager>(),
                                   std::make_shared<ProjectUtils::UpdateDispatcher>(),
                                   Resolver,
                                   Time};
    CooldownSaveHandler Saver{Cooldown, Resolver, Collection};
    CarUpgradeHandler Upgrades{Collection, Resolver};
    std::vector<engine::Subscription> Subscriptions;
    int Completed = 0;
    int Stopped = 0;
};

TEST_F(CarCooldownTest, APaidUpgradeRunsOnTheServerClockAndWaitsAtZero) {
    ASSERT_TRUE(Activator.ActivateForCoins(*Car("CarsCollectionUpgrade1")));
    // 100,000 less the cost of 5000.
    EXPECT_EQ(Balance->Value(), BigNumber(95'000));
    EXPECT_EQ(Resolver->GetUpgradingItemName(), "CarsCollectionUpgrade1");
    EXPECT_TRUE(Cooldown->InProgress());
    EXPECT_EQ(Remaining(), Seconds(3600));
    Time->Advance(1000);
    EXPECT_EQ(Remaining(), Seconds(2600));
    // 6000 seconds have now passed against a wait of 3600, and the remainder stops at zero instead
    // of going to -2400.
    Time->Advance(5000);
    EXPECT_EQ(Remaining(), TimeSpan::zero());
    EXPECT_TRUE(Cooldown->InProgress()) << "it waits for the car to be taken";
    // Only SpeedUp raises CompletedEvent; time running out on the clock does not.
    EXPECT_EQ(Completed, 0);
}

TEST_F(CarCooldownTest, TicketsPayToo) {
    ASSERT_TRUE(Activator.ActivateForTickets(*Car("CarsCollectionUpgrade2")));
    // 20 tickets less the 11 of CarsCollectionUpgrade2, whose 02:00:00 gives the 7200 seconds
    // below.
    EXPECT_EQ(Tickets->Value(), 9u);
    EXPECT_EQ(Balance->Value(), BigNumber(100'000));
    EXPECT_EQ(Remaining(), Seconds(7200));
}

TEST_F(CarCooldownTest, NothingIsPaidOrStartedWithoutEnoughOrWithoutServerTime) {
    // One coin short of the price.
    Balance->Set(BigNumber(4999));
    EXPECT_FALSE(Activator.HasEnoughCoins(*Car("CarsCollectionUpgrade1")));
    EXPECT_FALSE(Activator.ActivateForCoins(*Car("CarsCollectionUpgrade1")));
    // The funds are restored so that the clock is the only reason left to refuse.
    Balance->Set(BigNumber(100'000));
    Time->Available = false;
    EXPECT_FALSE(Activator.ActivateForCoins(*Car("CarsCollectionUpgrade1")));
    EXPECT_FALSE(Activator.ActivateForTickets(*Car("CarsCollectionUpgrade1")));
    EXPECT_EQ(Balance->Value(), BigNumber(100'000));
    EXPECT_EQ(Tickets->Value(), 20u);
    EXPECT_FALSE(Cooldown->InProgress());
    // An empty name shows that Start was not reached, since it names the car first.
    EXPECT_EQ(Resolver->GetUpgradingItemName(), "");
}

TEST_F(CarCooldownTest, ASpeedUpShortensTheWaitAndTheFullLength) {
    CarCooldownSpeedUp speedUp(Cooldown);
    EXPECT_EQ(speedUp.Location(), Ads::RewardedVideoLocation::CarCooldownSpeedUp);
    ASSERT_TRUE(Activator.ActivateForCoins(*Car("CarsCollectionUpgrade1")));
    // 3600 - 600 leaves 3000, and the speed-up of 1000 leaves 2000. The timer is started again
    // with that rest, so the full length becomes 2000 as well.
    Time->Advance(600);
    speedUp.SpeedUp("any", Seconds(1000));
    EXPECT_EQ(speedUp.GetRemainAndTotalDuration("any"), std::pair(Seconds(2000), Seconds(2000)));
    EXPECT_EQ(Completed, 0);
    speedUp.SpeedUp("any", Seconds(2000));
    EXPECT_EQ(Completed, 1) << "the exact remaining time completes it";
    EXPECT_EQ(speedUp.GetRemainAndTotalDuration("any"), std::pair(TimeSpan::zero(), TimeSpan::zero()));
    EXPECT_TRUE(Cooldown->InProgress());
    // 0 - 10 would be -10, which is held at zero. The event is raised again, so listeners must
    // bear hearing it more than once for one upgrade.
    speedUp.SpeedUp("any", Seconds(10));
    EXPECT_EQ(Completed, 2);
    EXPECT_EQ(Cooldown->Period(), TimeSpan::zero()) << "never a negative wait";
}

TEST_F(CarCooldownTest, TakingTheCarRecordsItBuiltAndStopClearsTheTimer) {
    ASSERT_TRUE(Activator.ActivateForCoins(*Car("CarsCollectionUpgrade1")));
    Time->Advance(3600);
    // Taking the car has two halves: the handler moves it from running to built in the resolver,
    // and Stop then returns the cooldown to Idle. Neither does the other's work.
    Upgrades.OnCollected(Car("CarsCollectionUpgrade1"), Source::Coins);
    Cooldown->Stop();
    EXPECT_EQ(Stopped, 1);
    EXPECT_FALSE(Cooldown->InProgress());
    EXPECT_FALSE(Cooldown->IsStarted());
    EXPECT_EQ(Resolver->UpgradedCars(), std::vector<std::string>{"CarsCollectionUpgrade1"});
    EXPECT_EQ(Resolver->GetUpgradingItemName(), "");
    EXPECT_TRUE(Resolver->CanBeUpgraded(Car("CarsCollectionUpgrade2").get()));
    // A base car collected is no upgrade.
    Upgrades.OnCollected(Car("CarsCollection3"), Source::Reward);
    EXPECT_EQ(Resolver->UpgradedCars().size(), 1u);
}

TEST_F(CarCooldownTest, ARecordHoldsTheRunningUpgrade) {
    // An idle cooldown still writes a full record: the stamp of a timer not started, a zero period
    // and null for the car.
    EXPECT_EQ(Testing::SaveOf(Saver), Json::parse(R"({"CarCollectionCooldownState": {"UpgradedCars": [],
        "State": "Idle", "StartTimeStamp": -62135596800, "Period": 0.0, "CurrentCarName": null}})"));
    ASSERT_TRUE(Activator.ActivateForCoins(*Car("CarsCollectionUpgrade1")));
    // The record keeps the start and the full length, not the remainder, so the 100 seconds passed
    // do not show in it. They count again after the load, where 3600 - 100 gives 3500.
    Time->Advance(100);
    const Json saved = Testing::SaveOf(Saver);
    EXPECT_EQ(saved, Json::parse(R"({"CarCollectionCooldownState": {"UpgradedCars": [], "State": "Active",
        "StartTimeStamp": 1767225600, "Period": 3600.0, "CurrentCarName": "CarsCollectionUpgrade1"}})"));

    // A load during the very first upgrade keeps the car, so it can be taken once the time is up.
    CooldownSaveHandler(Cooldown, Resolver, Collection).Restart(Testing::NewLife(false, false));
    // The restart above cleared the same cooldown and resolver through a second handler, so what
    // is checked next can come only from the record.
    Testing::LoadInto(Saver, saved);
    EXPECT_TRUE(Cooldown->InProgress());
    EXPECT_EQ(Resolver->GetUpgradingItemName(), "CarsCollectionUpgrade1");
    EXPECT_EQ(Remaining(), Seconds(3500));
    Time->Advance(3500);
    EXPECT_EQ(Remaining(), TimeSpan::zero());
}

TEST_F(CarCooldownTest, ALoadRestoresTheTimerAndRebuildsAnEmptyListOfBuiltUpgrades) {
    // Two upgraded cars are collected and one is sold, so a rebuilt list must hold the first and
    // third and leave out the second.
    Car("CarsCollectionUpgrade1")->Set(Status::Collected);
    Car("CarsCollectionUpgrade3")->Set(Status::Collected);
    Car("CarsCollectionUpgrade2")->Set(Status::Sold);
    const struct {
        const char* Record;
        CarCooldownState State;
        std::vector<std::string> Upgraded;
        std::string Running;
        bool Started;
        // Printed when a check fails, to tell which record it was.
        const char* Why;
    } cases[] = {
        {R"({"CarCollectionCooldownState": {"UpgradedCars": ["CarsCollectionUpgrade2"], "State": "Active",
            "StartTimeStamp": 1767225000, "Period": 1800.0, "CurrentCarName": "CarsCollectionUpgrade3"}})",
         CarCooldownState::Active,
         {"CarsCollectionUpgrade2"},
         "CarsCollectionUpgrade3",
         true,
         "as saved"},
        {R"({"CarCollectionCooldownState": {"UpgradedCars": [], "State": "Idle",
            "StartTimeStamp": -62135596800, "Period": 0.0, "CurrentCarName": null}})",
         CarCooldownState::Idle,
         {"CarsCollectionUpgrade1", "CarsCollectionUpgrade3"},
         "",
         true,
         "an empty list comes from the collected upgraded cars; the timer counts as started"},
        {R"({"CarCollectionCooldownState": {"State": "Paused", "StartTimeStamp": 5, "Period": -3.0}})",
         CarCooldownState::Idle,
         {"CarsCollectionUpgrade1", "CarsCollectionUpgrade3"},
         "",
         true,
         "an unknown state is Idle"},
        {R"({"CarCollectionCooldownState": {"State": 1, "StartTimeStamp": 999999999999999999, "Period": 1e300}})",
         CarCooldownState::Idle,
         {"CarsCollectionUpgrade1", "CarsCollectionUpgrade3"},
         "",
         true,
         "damaged numbers are held in range"},
        {R"({})",
         CarCooldownState::Idle,
         {"CarsCollectionUpgrade1", "CarsCollectionUpgrade3"},
         "",
         true,
         "no record"},
    };
    for (const auto& c : cases) {
        // Stopping first makes the timer not started, so a started one afterwards is the work of
        // this load and not of the previous case.
        Cooldown->Stop();
        Testing::LoadInto(Saver, Json::parse(c.Record));
        EXPECT_EQ(Cooldown->State(), c.State) << c.Why;
        EXPECT_EQ(Resolver->UpgradedCars(), c.Upgraded) << c.Why;
        EXPECT_EQ(Resolver->GetUpgradingItemName(), c.Running) << c.Why;
        EXPECT_EQ(Cooldown->IsStarted(), c.Started) << c.Why;
    }
    // The first record started 600 seconds before the test clock's time, so 1200 of its 1800
    // remain.
    Testing::LoadInto(Saver, Json::parse(cases[0].Record));
    EXPECT_EQ(Remaining(), Seconds(1200));
}

TEST_F(CarCooldownTest, EveryNewLifeStartsWithNoUpgrade) {
    ASSERT_TRUE(Activator.ActivateForCoins(*Car("CarsCollectionUpgrade1")));
    // Puts in both a built and a running car, so the restart has something to clear in each.
    Resolver->Reset({"CarsCollectionUpgrade1"}, "CarsCollectionUpgrade2");
    for (const bool hardMode : {false, true}) {
        Saver.Restart(Testing::NewLife(hardMode, false));
        EXPECT_FALSE(Cooldown->InProgress());
        EXPECT_TRUE(Resolver->UpgradedCars().empty());
        EXPECT_EQ(Resolver->GetUpgradingItemName(), "");
    }
    // Stop raises its event even when the cooldown is already idle, as on the second pass, hence
    // two.
    EXPECT_EQ(Stopped, 2);
    EXPECT_EQ(Testing::SaveOf(Saver)["CarCollectionCooldownState"]["StartTimeStamp"], -62135596800);
    EXPECT_EQ(Testing::SaveOf(Saver)["CarCollectionCooldownState"]["Period"], 0.0);
    // And a restarted upgrade runs again from now.
    ASSERT_TRUE(Activator.ActivateForCoins(*Car("CarsCollectionUpgrade1")));
    // The clock has not moved since the start, so the whole hour remains.
    EXPECT_EQ(Remaining(), Seconds(3600));
}

}  // namespace
}  // namespace GameCollection
