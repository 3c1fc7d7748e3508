/*
 * Builds the whole cars and houses setup through the installers and checks how its parts act on
 * each other. All tests but one start a life with NewLife, resolve objects from its container and
 * drive them with collects, sales, restarts and loads. Stars, Time and Events belong to the
 * fixture, so the lives that one test builds in turn share them, while everything the container
 * makes is new with each life. State passes between lives only as the JSON from Save, handed to
 * Load on the next. Tests that need a small set of cars pass their own cars table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "collections/CollectionInstaller.h"
#include "collections/cars/guards/CollectionGuard.h"
#include "collections/cars/guards/HouseCollectionUnlocker.h"
#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionActivator.h"
#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/model/CollectionDispatcher.h"
#include "collections/cars/purchase/BigWinCollectionHandler.h"
#include "collections/cars/statistics/AppsFlyerStatisticsCollectionHandler.h"
#include "collections/cars/status/BuyStatusSettings.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "collections/cars/upgrade/CarCooldownActivator.h"
#include "collections/cars/upgrade/CarUpgradeHandler.h"
#include "collections/houses/HouseBuyer.h"
#include "collections/houses/HouseCooldown.h"
#include "collections/houses/SimpleCollection.h"
#include "collections/houses/SimpleCollectionActivator.h"
#include "core/guards/Guard.h"
#include "core/guards/GuardsInstaller.h"
#include "core/life/testing/CoreLife.h"
#include "core/payments/ICarsCollection.h"
#include "core/payments/ISimpleCollection.h"
#include "core/quit/IAppsFlyerReporter.h"
#include "core/requirements/ICarsCollection.h"
#include "currencies/stars/StarsItemsInfo.h"
#include "currencies/tickets/TicketsBalance.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/testing/MemoryTextSource.h"
#include "frame/session/IRegionQuery.h"
#include "rewards/seams/ICarsRewardCollection.h"
#include "rewards/seams/IHousesRewardCollection.h"

namespace GameCollection {
namespace {

using GameCore::Testing::CoreLife;

// Keeps the event names in the order they were sent and drops the parameters. Comparing the whole
// list therefore catches a repeated event as well as a missing one.
class Attribution final : public Statistics::IAppsFlyerReporter {
public:
    // The view is copied into a string, so the record stays valid after the caller's text is gone.
    void LogEvent(std::string_view eventName, const Parameters&) override { Events.emplace_back(eventName); }
    std::vector<std::string> Events;
};

// Both answers are fixed, so no result here varies with a region lookup.
class USRegion final : public Statistics::IRegionQuery {
public:
    bool IsIPBased() const override { return true; }
    bool IsUSRegion() const override { return true; }
};

class CollectionInstallerTest : public testing::Test {
protected:
    // The switch is static, not part of the fixture, so TearDown has to turn the console on again
    // for the tests that follow in this process. gtest runs TearDown even when an ASSERT has ended
    // the test body early.
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    // The game's tables, with the cars table replaced when one is given.
    std::unique_ptr<CoreLife> NewLife(const std::string& cars = {}) {
        // An empty string means "no override", so a test cannot ask for an empty cars table
        // through this parameter. With an override, only "Balance/CarsCollection" is replaced and
        // the other tables still come from the data directory.
        auto tables = std::make_shared<engine::Resources>(LIFESIM_DATA_DIR);
        if (!cars.empty()) {
            tables->AddOverride(std::make_shared<engine::testing::MemoryTextSource>(
                std::map<std::string, std::string, std::less<>>{{"Balance/CarsCollection", cars}}));
        }
        auto life = std::make_unique<CoreLife>(
            std::make_shared<platform::testing::FakeLocalClock>(), tables,
            std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{}, [this](di::Container& container) {
                // FromInstance hands over the fixture's own object, so a test can read through
                // Stars what the installers wrote.
                container.Bind<MetaIntegration::StarsItemsInfo>().FromInstance(Stars);
                // Unlike the fixture's instances around it, this one is made by the container, so
                // two lives do not share a ticket balance.
                container.Bind<Tickets::TicketsBalance>().AsSingle();
                container.Bind<ProjectUtils::IServerTime>().FromInstance(Time);
                container.Bind<Statistics::IAppsFlyerReporter>().FromInstance(Events);
                container.Bind<Statistics::IRegionQuery>().FromInstance(std::make_shared<USRegion>());
                container.Install<GameCore::GuardsInstaller>();
                container.Install<CollectionInstaller>();
            });
        // The life is already started when a test receives it. Load in the tests below therefore
        // replaces the state of a running new life, not of an empty one.
        life->StartNewLife("Sam", "Model1");
        return life;
    }

    // These three members are shared by the lives of one test but never by two tests, because
    // gtest builds a new fixture object for each.
    std::shared_ptr<MetaIntegration::StarsItemsInfo> Stars =
        std::make_shared<MetaIntegration::StarsItemsInfo>(std::make_shared<ProjectUtils::GameState>(), 2);
    // Tests move this clock with Advance, so a cooldown can run out without any real waiting.
    std::shared_ptr<Testing::ManualServerTime> Time = std::make_shared<Testing::ManualServerTime>();
    std::shared_ptr<Attribution> Events = std::make_shared<Attribution>();
};

// The concrete class and the interfaces that other modules read must lead to the same collection,
// and the star counts must have been copied out of it by the time a life is handed over.
TEST_F(CollectionInstallerTest, TheBuiltInTableMakesTheCollectionEveryoneReads) {
    const auto life = NewLife();
    const auto collection = life->Container.Resolve<CarsCollection>();
    EXPECT_EQ(collection->TotalItemsCount(), 20u);
    // Addresses are compared, so a second collection with equal contents would fail. The cast
    // first moves the pointer to the base part, which may sit at another address than the object
    // itself.
    EXPECT_EQ(life->Container.Resolve<ICarsCollection>().get(),
              static_cast<ICarsCollection*>(collection.get()));
    // This interface has the same short name as the one above but lives in the PaymentsSystem
    // namespace, so it is a separate binding and needs its own check.
    EXPECT_EQ(life->Container.Resolve<PaymentsSystem::ICarsCollection>()->GetCarBuyCost("CarsCollection1"),
              collection->GetItem("CarsCollection1")->GetBuyCost());
    // Selling returns half the price: a car bought for 100 would sell for 50, and 50 * 2.0 gives
    // 100 again.
    EXPECT_EQ(collection->GetItem("CarsCollection1")->GetSellCost() * 2.0,
              collection->GetItem("CarsCollection1")->GetBuyCost());
    // The upgraded cars' stars, never the base cars'.
    EXPECT_EQ(Stars->GetStarsCount("CarsCollectionUpgrade10"),
              collection->GetItem("CarsCollectionUpgrade10")->Stars());
    // The equality above would also hold if both sides were zero, so a positive count is required
    // as well.
    EXPECT_GT(Stars->GetStarsCount("CarsCollectionUpgrade1"), 0u);
    EXPECT_EQ(Stars->GetStarsCount("CarsCollection1"), 0u);
    EXPECT_EQ(life->Container.Resolve<BuyStatusSettings>()->UpgradeAvailableStartJobOrder,
              life->JobLibrary->GetOrder("Job4.1"));
    // The equality above would hold too if both sides were the same negative number, so the order
    // itself is checked.
    EXPECT_GE(life->JobLibrary->GetOrder("Job4.1"), 0);
}

// The order is part of the contract: the full list is compared, so a listener that is added,
// dropped or moved fails the test.
TEST_F(CollectionInstallerTest, TheListenersJoinInBindingOrder) {
    const auto life = NewLife();
    std::vector<std::string> kinds;
    for (const auto& handler : life->Container.Resolve<CollectionDispatcher>()->Handlers()) {
        // typeid applied to a reference to a polymorphic object gives the type of the real
        // handler. Applied to the shared pointer it would name only the pointer type, the same for
        // each entry.
        const ICollectionHandler& ref = *handler;
        kinds.emplace_back(typeid(ref).name());
    }
    EXPECT_EQ(kinds,
              (std::vector<std::string>{
                  typeid(AppsFlyerStatisticsCollectionHandler).name(), typeid(HouseCollectionUnlocker).name(),
                  typeid(CarUpgradeHandler).name(), typeid(BigWinCollectionHandler).name()}));
}

// All three tags are asked of one guard in a life where nothing has been collected yet, so the
// answers show the starting state alone.
TEST_F(CollectionInstallerTest, TheCollectionGuardIsOpenFromTheStartAndTheHousesAreNot) {
    const auto life = NewLife();
    const auto guard = life->Container.Resolve<GameCore::Guard>();
    EXPECT_TRUE(guard->IsAvailable("Collection")) << "the first car can be bought for tickets";
    EXPECT_FALSE(guard->IsAvailable("HouseCollection"));
    EXPECT_FALSE(guard->IsAvailable("YachtCollection"));
}

// The built-in houses with the yacht before them, their records in a new life, and the rewards
// that reach cars, houses and the yacht.
TEST_F(CollectionInstallerTest, TheHousesAndTheYachtComeFromTheirTableAndTheirRewards) {
    const auto life = NewLife();
    const auto houses = life->Container.Resolve<SimpleCollection>();
    // ASSERT ends the test here when houses are missing, because calling front() on an empty list
    // below would be undefined behaviour.
    ASSERT_GE(houses->GetHouses().size(), 3u);
    EXPECT_EQ(houses->GetAllItems().front()->Name(), "Yacht");
    EXPECT_EQ(houses->GetHouses().front()->State(), SimpleItemState::Cooldown);
    EXPECT_EQ(life->Container.Resolve<PaymentsSystem::ISimpleCollection>()->GetHouseCollection().size(),
              houses->GetHouses().size());
    // The yacht leads the list of all items but must not appear among the houses. The name is
    // streamed into each check so a failure tells which house broke it.
    for (const auto& house : houses->GetHouses()) {
        EXPECT_EQ(Stars->GetStarsCount(house->Name()), CollectionInstaller::StarsForHouse) << house->Name();
        EXPECT_GT(house->Cost(), ProjectUtils::BigNumber::Zero) << house->Name();
        EXPECT_NE(house->Name(), "Yacht");
    }

    const SaveSystem::Json saved = life->Save();
    // There are at least three houses but a single record, so a new life does not write out every
    // item.
    EXPECT_EQ(saved["SimpleCollection"]["Items"].size(), 1u);
    EXPECT_EQ(saved["CollectionsState"]["HousesCollectionUnlocked"], false);
    EXPECT_EQ(saved["HouseCooldownState"]["StartTimeStamp"], -62135596800);

    const auto guard = life->Container.Resolve<GameCore::Guard>();
    // The yacht has its own tag. Collecting it must leave the houses closed, since they depend on
    // the upgraded cars.
    life->Container.Resolve<RewardSystem::IHousesRewardCollection>()->Collect("Yacht");
    EXPECT_TRUE(guard->IsAvailable("YachtCollection"));
    EXPECT_FALSE(guard->IsAvailable("HouseCollection"));
    // A reward gives the upgraded car directly, without payment or cooldown, and both the
    // collection and the resolver's list have to know of it.
    life->Container.Resolve<RewardSystem::ICarsRewardCollection>()->Collect("CarsCollectionUpgrade1");
    EXPECT_TRUE(life->Container.Resolve<CarsCollection>()->IsCollected("CarsCollectionUpgrade1"));
    EXPECT_EQ(life->Container.Resolve<CarsUpgradeResolver>()->UpgradedCars(),
              std::vector<std::string>{"CarsCollectionUpgrade1"});
}

// Every car's name is a guard tag: a base car opens with its unlock job, and one open before any
// job (its job requires it) with the first job rather than never; the upgraded cars with "Job4.1".
TEST_F(CollectionInstallerTest, EachCarNamesAJobGuard) {
    di::Container container;
    const auto jobs = Testing::Jobs({{"Job1.1", 1}, {"Job1.2", 2}, {"Job4.1", 0}, {"Job7.9", 0}});
    container.Bind<CoreItems::JobLibrary>().FromInstance(jobs);
    container.Bind<CarsCollection>().FromInstance(Testing::SmallCollection());
    container.Bind<CarsUnlockInfo>().AsSingle();
    std::vector<std::string> guards;
    for (const auto& info : CollectionInstaller::CreateCarsCollectionJobGuardInfo(container)) {
        guards.push_back(info->Tag + " " + info->JobName + " " + std::to_string(info->JobOrder));
    }
    // The last number is the job's zero-based place in the list above, not the number paired with
    // it there: Job1.1 comes first and gives 0, Job4.1 comes third and gives 2.
    EXPECT_EQ(guards, (std::vector<std::string>{"CarsCollection1 Job1.1 0", "CarsCollection2 Job1.1 0",
                                                "CarsCollection3 Job4.1 2", "CarsCollectionUpgrade1 Job4.1 2",
                                                "CarsCollectionUpgrade2 Job4.1 2",
                                                "CarsCollectionUpgrade3 Job4.1 2"}));
}

// A table of two upgraded cars: the houses open with the second one, and stay open after a
// load; a sale closes nothing.
TEST_F(CollectionInstallerTest, TheHousesOpenOnceEveryUpgradedCarIsCollected) {
    // No car names CarsCollectionUpgrade2 in its Upgrade column, yet it still counts as an
    // upgraded car that has to be collected.
    const std::string table =
        "Name,Cost,Tickets,Upgrade,Stars,Cooldown\n"
        "CarsCollection1,100,1,CarsCollectionUpgrade1,0,00:00:00\n"
        "CarsCollectionUpgrade1,500,1,,1,00:10:00\n"
        "CarsCollectionUpgrade2,500,1,,1,00:10:00\n";
    auto life = NewLife(table);
    const auto guard = life->Container.Resolve<GameCore::Guard>();
    const auto activator = life->Container.Resolve<CarsCollectionActivator>();
    activator->Collect("CarsCollectionUpgrade1", Source::Coins);
    // The base car is collected as well to show that it does not count: two cars are owned at this
    // point, but only one of the two upgraded ones, so the houses stay closed.
    activator->Collect("CarsCollection1", Source::Tickets);
    EXPECT_FALSE(guard->IsAvailable("HouseCollection"));
    // The source does not matter: the first upgraded car came for coins and this one as a reward,
    // and together they open the houses.
    activator->Collect("CarsCollectionUpgrade2", Source::Reward);
    EXPECT_TRUE(guard->IsAvailable("HouseCollection"));
    // Opening the houses is a lasting step, not a condition worked out again from the cars now
    // owned.
    activator->Sell("CarsCollectionUpgrade2");
    EXPECT_TRUE(guard->IsAvailable("HouseCollection"));
    // Taken back before saving, so that the list of upgraded cars checked after the load holds
    // both.
    activator->Collect("CarsCollectionUpgrade2", Source::Reward);

    // A new process loading that save finds the houses open again.
    const SaveSystem::Json saved = life->Save();
    // The guard and activator resolved above belong to the old life, so from here on everything is
    // resolved again from the new container. The closed houses before Load prove that the open
    // state comes from the save and not from a shared object.
    life = NewLife(table);
    EXPECT_FALSE(life->Container.Resolve<GameCore::Guard>()->IsAvailable("HouseCollection"));
    EXPECT_EQ(saved["CollectionsState"]["HousesCollectionUnlocked"], true);
    life->Load(saved);
    EXPECT_TRUE(life->Container.Resolve<GameCore::Guard>()->IsAvailable("HouseCollection"));
    EXPECT_EQ(life->Container.Resolve<CarsUpgradeResolver>()->UpgradedCars(),
              (std::vector<std::string>{"CarsCollectionUpgrade1", "CarsCollectionUpgrade2"}));
}

// One upgraded car in the table is enough, so a single collect opens the houses before each
// restart.
TEST_F(CollectionInstallerTest, OnlyAHardModeLifeWithoutBankruptcyKeepsTheHousesOpen) {
    const std::string table =
        "Name,Cost,Tickets,Upgrade,Stars,Cooldown\n"
        "CarsCollection1,100,1,CarsCollectionUpgrade1,0,00:00:00\n"
        "CarsCollectionUpgrade1,500,1,,1,00:10:00\n";
    // Open is the expected answer for two things, the houses tag and whether the upgraded car is
    // still collected. Only hard mode true with bankrupt false gives true; the other three
    // combinations lose both.
    const struct {
        bool HardMode;
        bool Bankrupt;
        bool Open;
    } cases[] = {{true, false, true}, {true, true, false}, {false, false, false}, {false, true, false}};
    for (const auto& c : cases) {
        const auto life = NewLife(table);
        life->Container.Resolve<CarsCollectionActivator>()->Collect("CarsCollectionUpgrade1", Source::Coins);
        ASSERT_TRUE(life->Container.Resolve<GameCore::Guard>()->IsAvailable("HouseCollection"));
        // Restart runs in two passes: all handlers reset first, and only then are the post
        // handlers told, so these can rely on state that is already restarted.
        for (const auto& handler : life->Handlers) {
            handler->Restart(Testing::NewLife(c.HardMode, c.Bankrupt));
        }
        for (const auto& handler : life->PostHandlers) {
            handler->OnRestarted();
        }
        EXPECT_EQ(life->Container.Resolve<GameCore::Guard>()->IsAvailable("HouseCollection"), c.Open)
            << "hard mode " << c.HardMode << ", bankrupt " << c.Bankrupt;
        EXPECT_EQ(life->Container.Resolve<CarsCollection>()->IsCollected("CarsCollectionUpgrade1"), c.Open);
    }
}

// Every upgraded car is collected when there is none: any collect or load opens the houses.
TEST_F(CollectionInstallerTest, WithNoUpgradedCarTheHousesOpenAtTheFirstCollectOrLoad) {
    // The Upgrade column names a car without a row of its own, so the table holds no upgraded car
    // at all and the condition is met by nothing being left to collect.
    const std::string table =
        "Name,Cost,Tickets,Upgrade,Stars,Cooldown\nCarsCollection1,100,1,Missing,0,00:00:00\n";
    auto life = NewLife(table);
    EXPECT_FALSE(life->Container.Resolve<GameCore::Guard>()->IsAvailable("HouseCollection")) << "a new life";
    life->Container.Resolve<CarsCollectionActivator>()->Collect("CarsCollection1", Source::Coins);
    EXPECT_TRUE(life->Container.Resolve<GameCore::Guard>()->IsAvailable("HouseCollection"));
    life = NewLife(table);
    // An empty object has no record of the houses being open, so it is the check made on loading
    // that opens them.
    life->Load(SaveSystem::Json::object());
    EXPECT_TRUE(life->Container.Resolve<GameCore::Guard>()->IsAvailable("HouseCollection"));
}

// Upgrading the first car for coins, taking it, then a reload and a new life: the attribution
// event went once, and the built upgrade is rebuilt from the save.
TEST_F(CollectionInstallerTest, AnUpgradeIsPaidTakenAndReportedOnce) {
    auto life = NewLife();
    const auto collection = life->Container.Resolve<CarsCollection>();
    const auto activator = life->Container.Resolve<CarsCollectionActivator>();
    const auto upgrade = collection->GetItem("CarsCollectionUpgrade1");
    // The balance is set to exactly the price, so the zero below shows that the price was taken in
    // full and that an exact amount is enough.
    life->TheBalance->Set(upgrade->GetBuyCost());
    ASSERT_TRUE(life->Container.Resolve<CarCooldownActivator>()->ActivateForCoins(*upgrade));
    EXPECT_EQ(life->TheBalance->Value(), ProjectUtils::BigNumber::Zero);
    // The cast drops any fraction of a second, so the zero remainder below holds for cooldowns of
    // whole seconds.
    Time->Advance(std::chrono::duration_cast<std::chrono::seconds>(upgrade->Cooldown()).count());
    const auto cooldown = life->Container.Resolve<CarCooldown>();
    EXPECT_EQ(cooldown->GetRemainingTime(), platform::TimeSpan::zero());
    activator->Collect(upgrade, Source::Coins);
    cooldown->Stop();
    EXPECT_EQ(Events->Events, std::vector<std::string>{"car_upgraded1"});

    const SaveSystem::Json saved = life->Save();
    EXPECT_EQ(saved["CarsCollection"]["Items"].size(), 1u);
    EXPECT_EQ(saved["CarCollectionCooldownState"]["UpgradedCars"].size(), 1u);
    EXPECT_EQ(saved["CarsCollectionStatistics"]["BoughtCars"].size(), 1u);
    life = NewLife();
    // The second life reports into the same Events list, so a repeated report after the load or
    // the restart would show up as a second entry.
    life->Load(saved);
    EXPECT_TRUE(life->Container.Resolve<CarsCollection>()->IsCollected("CarsCollectionUpgrade1"));
    SaveSystem::RestartSettings settings;
    for (const auto& handler : life->Handlers) {
        handler->Restart(settings);
    }
    // After a restart the car is collected once more. The event must still not be sent again, so
    // the memory of having reported it has to survive both the load and the new life.
    life->Container.Resolve<CarsCollectionActivator>()->Collect("CarsCollectionUpgrade1", Source::Reward);
    EXPECT_EQ(Events->Events, std::vector<std::string>{"car_upgraded1"}) << "once for the whole save";
}

}  // namespace
}  // namespace GameCollection
