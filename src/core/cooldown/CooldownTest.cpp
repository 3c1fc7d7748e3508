/*
 * Runs the item cooldown through its whole course on a real engine with a server clock set by
 * hand. Starting an item takes its price from the balance, the controller then waits frame by
 * frame, and finishing gives the price back and sends the item through the root chain, which
 * charges it again. Tests therefore move the clock first and run frames after it. The reload tests
 * put a JSON record into the shared cooldown through the save handler and only then call the
 * controller's OnLoaded. The duration tests at the end need neither clock nor engine and check the
 * tables by themselves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/cooldown/CooldownDurationSettings.h"
#include "core/cooldown/CooldownDurationSettingsPoint.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/cooldown/ItemsCooldownConfigurator.h"
#include "core/cooldown/ItemsProcessor.h"
#include "core/cooldown/JobDependentDurationInfo.h"
#include "core/cooldown/LevelDependentDurationInfo.h"
#include "core/cooldown/LevelDependentX2DurationInfo.h"
#include "core/cooldown/QuitJobHandler.h"
#include "core/cooldown/SaveHandler.h"
#include "core/cooldown/SpeedUpInfo.h"
#include "core/cooldown/State.h"
#include "core/dismissal/FireSaveState.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/SelectiveItemsProcessor.h"
#include "core/items/processors/InventoryItemsProcessor.h"
#include "core/items/processors/OneTimePaidItemsProcessor.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/money/Balance.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/save/testing/SaveTesting.h"
#include "util/time/StoredTime.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ItemsCooldown {
namespace {

using ProjectUtils::BigNumber;
using SaveSystem::Json;
using std::chrono::seconds;

// Where the fake clock starts, in seconds. The stamps in the records are written relative to it,
// so Now - 1 is already over and Now + 5 still lies ahead.
constexpr std::int64_t Now = 1'700'000'000;

// Counts the updates the dispatcher sends out, which lets a test tell a start or a finish (one
// update each) from a refused start (none).
class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Count; }
    int Count = 0;
};

// The cooldown over the small catalogue, a root chain that holds items and charges their price,
// and a server clock the test drives; the wait runs on a worker of a real engine.
class CooldownTest : public testing::Test {
protected:
    // One activation both stores the item and charges its price, so a finish has to put the held
    // price back before it uses this chain. The 150 coins cover Food3 at 100 with 50 left, or
    // Food2 at 50 with 100 left.
    CooldownTest() {
        root->AddProcessor(std::make_shared<GameCore::InventoryItemsProcessor>(inventory));
        root->AddProcessor(std::make_shared<GameCore::OneTimePaidItemsProcessor>(balance));
        dispatcher->AddObserver(&updates, 0);
        balance->Set(BigNumber(150));
    }
    // The dispatcher was given the address of a member that is destroyed before it, as members go
    // in reverse order, so the observer is taken off here first.
    ~CooldownTest() override { dispatcher->RemoveObserver(&updates); }

    // A tick moves engine time by a sixtieth of a second, but the cooldown goes by the server
    // clock. Frames only give the wait a chance to look at that clock, so no number of them
    // finishes an item by itself.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(1.0f / 60.0f);
        }
    }

    // A save written by this life and read by a new object tree of the same game.
    Json Save() { return SaveSystem::testing::SaveOf(saveHandler); }

    // Static because it runs as a member initializer while the later members do not exist yet; it
    // touches nothing but the engine it is handed. The scene has to be registered before it can be
    // loaded by name.
    static std::shared_ptr<ProjectUtils::Worker> CreateWorker(engine::Engine& engine) {
        engine.GetScenes().Register("Main", [](engine::Scene&) {});
        engine.GetScenes().Load("Main");
        return ProjectUtils::Worker::Create(engine);
    }

    // The order of these members is the order they are built in, and it matters: the worker needs
    // the engine, the cooldown needs the clock, the processor needs root, factory and balance, and
    // the controller needs nearly all of them. A member moved above one it uses would read it
    // before it is built.
    GameCore::Testing::SmallCatalogue catalogue;
    engine::Engine engine;
    std::shared_ptr<ProjectUtils::Worker> worker = CreateWorker(engine);
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(Now);
    std::shared_ptr<GameCore::Balance> balance = std::make_shared<GameCore::Balance>();
    std::shared_ptr<GameCore::Inventory> inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<GameCore::SelectiveItemsProcessor> root =
        std::make_shared<GameCore::SelectiveItemsProcessor>();
    std::shared_ptr<GameCore::ItemsFactory> factory =
        GameCore::ItemsFactory::CreateDefault(catalogue.Inventory, catalogue.Jobs, catalogue.Education);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    CountingObserver updates;
    std::shared_ptr<Cooldown> cooldown = std::make_shared<Cooldown>(clock);
    std::shared_ptr<ItemsProcessor> processor = std::make_shared<ItemsProcessor>(root, factory, balance);
    std::shared_ptr<CooldownController> controller =
        std::make_shared<CooldownController>(dispatcher, processor, cooldown, worker);
    // Reads and writes the same Cooldown object the controller runs. A load or restart here
    // changes that state without the controller, which has to be told through OnLoaded or
    // OnRestarted.
    SaveHandler saveHandler{cooldown};
};

TEST_F(CooldownTest, HoldsThePriceWhileItCoolsDownThenTakesTheItem) {
    controller->Start("Food3", 10);

    EXPECT_TRUE(controller->IsActive());
    EXPECT_EQ(cooldown->GetItemName(), "Food3");
    // Food3 costs 100, and it is taken at the start rather than at the finish: 150 - 100 = 50.
    EXPECT_EQ(balance->Value(), BigNumber(50));
    EXPECT_EQ(cooldown->GetRemainTime(), seconds(10));
    EXPECT_FALSE(inventory->HasItem("Food3"));
    EXPECT_EQ(updates.Count, 1);

    // Nine of the ten seconds: frames inside the cooldown must not hand the item over.
    clock->Advance(seconds(9));
    Frames(3);
    EXPECT_TRUE(controller->IsActive());
    EXPECT_FALSE(inventory->HasItem("Food3"));

    // The tenth second makes the item due, but it is the next frame that notices and finishes it.
    clock->Advance(seconds(1));
    Frames(1);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(controller->IsWaiting());
    EXPECT_TRUE(inventory->HasItem("Food3"));
    // Given back, then charged again by the chain.
    EXPECT_EQ(balance->Value(), BigNumber(50));
    EXPECT_EQ(updates.Count, 2);
    // After a finish the cooldown is back at its idle stamp, so a save made now holds no trace of
    // the item.
    EXPECT_EQ(cooldown->GetFinishTime(), Cooldown::MinFinishTime);
}

// A refused start leaves the controller idle, the coins where they were and the observers without
// an update. The cases share one fixture, so balance and clock are set anew for each, and the
// update count has to stay 0 across all of them.
TEST_F(CooldownTest, RefusesSilently) {
    struct Case {
        const char* Name;
        double Balance;
        bool ClockAvailable;
        const char* Item;
    };
    const Case cases[] = {
        {"balance one short of the price", 99, true, "Food3"},
        {"no server clock", 150, false, "Food3"},
        {"unknown item", 150, true, "Food9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        balance->Set(BigNumber(c.Balance));
        clock->SetAvailable(c.ClockAvailable);
        controller->Start(c.Item, 10);
        EXPECT_FALSE(controller->IsActive());
        EXPECT_FALSE(controller->IsWaiting());
        EXPECT_EQ(balance->Value(), BigNumber(c.Balance));
        EXPECT_EQ(updates.Count, 0);
    }
}

// A price of zero is not a refusal: StartActivation reports success without spending, and the item
// still has its 5 seconds to wait.
TEST_F(CooldownTest, AFreeItemStartsWithoutTouchingTheBalance) {
    controller->Start("Food1", 5);
    EXPECT_TRUE(controller->IsActive());
    EXPECT_EQ(balance->Value(), BigNumber(150));
}

// A start during a running cooldown is dropped as a whole. Food2 keeps its place, and the balance
// shows only its own 50 coins taken.
TEST_F(CooldownTest, OnlyOneItemCoolsDownAtATime) {
    controller->Start("Food2", 10);
    controller->Start("Transport1", 5);
    EXPECT_EQ(cooldown->GetItemName(), "Food2");
    EXPECT_EQ(balance->Value(), BigNumber(100));
}

// A finish under another name is ignored. Under the running name it completes at once, with no
// clock move and no frame, and ends the wait too. The coins go 150, 100 while held, 150 when given
// back, and 100 after the chain has charged.
TEST_F(CooldownTest, FinishByNameOnlyFinishesTheRunningItem) {
    controller->Start("Food2", 10);
    controller->Finish("Food3");
    EXPECT_TRUE(controller->IsActive());
    controller->Finish("Food2");
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(controller->IsWaiting());
    EXPECT_TRUE(inventory->HasItem("Food2"));
    EXPECT_EQ(balance->Value(), BigNumber(100));
}

TEST_F(CooldownTest, SpeedUpMovesTheFinishEarlier) {
    controller->Start("Food2", 10);
    SpeedUpInfo speedUp(cooldown, std::make_shared<LevelDependentDurationInfo>(
                                      catalogue.Inventory, ItemsCooldownConfigurator::LevelDurations()));
    EXPECT_EQ(speedUp.Location(), 1100);

    // The name given here does not choose the item: the running cooldown is shortened even for
    // AnyName. Remaining time drops from 10 to 6 seconds while the total stays 10.
    speedUp.SpeedUp("AnyName", seconds(4));
    EXPECT_EQ(speedUp.GetRemainAndTotalDuration("Food2"),
              std::make_pair(platform::TimeSpan(seconds(6)), platform::TimeSpan(seconds(10))));
    // Five of the six seconds left, so one second still keeps the item waiting.
    clock->Advance(seconds(5));
    Frames(2);
    EXPECT_TRUE(controller->IsActive());

    // More than what is left: done at the next frame.
    speedUp.SpeedUp("Food2", seconds(60));
    // The finish moves into the past, 1 - 60 = -59 seconds, and the remaining time is reported as
    // negative instead of being held at zero. Handing over the item is still left to the next
    // frame.
    EXPECT_LT(cooldown->GetRemainTime(), platform::TimeSpan::zero());
    Frames(1);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_TRUE(inventory->HasItem("Food2"));
}

// The idle finish time is already the lowest one, so taking 4 seconds off must leave it exactly
// there; idle also counts as finished.
TEST_F(CooldownTest, SpeedUpWhileIdleChangesNothing) {
    cooldown->SpeedUp(seconds(4));
    EXPECT_EQ(cooldown->GetFinishTime(), Cooldown::MinFinishTime);
    EXPECT_TRUE(cooldown->IsFinished());
}

// Without server time nothing can be called finished, even though the clock has moved 20 seconds
// past a start of 10. The item is kept, not lost, and the first frame after the clock returns
// hands it over.
TEST_F(CooldownTest, WaitsWhileTheClockIsOutOfSync) {
    controller->Start("Food2", 10);
    clock->SetAvailable(false);
    clock->Advance(seconds(20));
    Frames(3);
    EXPECT_TRUE(controller->IsActive());
    EXPECT_FALSE(cooldown->IsFinished());
    clock->SetAvailable(true);
    Frames(1);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_TRUE(inventory->HasItem("Food2"));
}

TEST_F(CooldownTest, SavesTheFinishStampAndTheIdleStamp) {
    // An idle cooldown still writes its full record, with null for the name and for the payment.
    EXPECT_EQ(Save()["ItemCooldown"],
              Json::parse(R"({"CooldownFinishTimeStamp":-62135596800,"ItemName":null,"HeldPayment":null})"));

    controller->Start("Food3", 10);
    const Json save = Save()["ItemCooldown"];
    // The finish is saved as a point in time and not as seconds left, so time spent with the app
    // closed counts towards the cooldown.
    EXPECT_EQ(save["CooldownFinishTimeStamp"], Now + 10);
    EXPECT_EQ(save["ItemName"], "Food3");
    // The amount taken at the start is saved with the item, so a later price change cannot alter
    // what is given back.
    EXPECT_EQ(save["HeldPayment"]["Value"], 100.0);
    // Members in the order of the record.
    EXPECT_EQ(save.begin().key(), "CooldownFinishTimeStamp");
}

// Another life of the same game reads the save, as after closing the app.
class CooldownReloadTest : public CooldownTest {
protected:
    // The record has to be in the cooldown before OnLoaded, which acts on what it finds there: an
    // overdue item is handed over at once, a running one gets its wait back.
    void LoadAndRun(const Json& record) {
        SaveSystem::testing::LoadInto(saveHandler, Json{{"ItemCooldown", record}});
        controller->OnLoaded();
    }
};

TEST_F(CooldownReloadTest, ARunningCooldownGoesOnAfterALoad) {
    controller->Start("Food3", 10);
    const Json save = Save()["ItemCooldown"];
    // Ends the first life by stopping the wait and resetting the shared cooldown, so whatever runs
    // after the load comes from the record alone. The balance is left at 50 with the price still
    // held, which is why the finish ends at 50 again: 100 back, 100 charged.
    controller->OnRestarted();
    saveHandler.Restart({});
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(controller->IsWaiting());

    LoadAndRun(save);
    EXPECT_TRUE(controller->IsActive());
    EXPECT_TRUE(controller->IsWaiting());
    EXPECT_EQ(cooldown->GetRemainTime(), seconds(10));
    clock->Advance(seconds(10));
    Frames(1);
    EXPECT_TRUE(inventory->HasItem("Food3"));
    EXPECT_EQ(balance->Value(), BigNumber(50));
}

TEST_F(CooldownReloadTest, LoadedStamps) {
    struct Case {
        const char* Name;
        Json Record;
        // What the cooldown says straight after the load, before the controller has acted.
        bool Active;
        // Whether OnLoaded itself hands over the item, with no frame run.
        bool TakenAtOnce;
    };
    // Stamps of 0 and -5 are times long past and not marks for an idle cooldown, so a named item
    // with such a stamp is due immediately. A null record loads as idle.
    const Case cases[] = {
        {"finished while the app was closed",
         {{"CooldownFinishTimeStamp", Now - 1}, {"ItemName", "Food2"}},
         true,
         true},
        {"stamp 0 means long ago", {{"CooldownFinishTimeStamp", 0}, {"ItemName", "Food2"}}, true, true},
        {"negative stamp means long ago",
         {{"CooldownFinishTimeStamp", -5}, {"ItemName", "Food2"}},
         true,
         true},
        {"idle record",
         {{"CooldownFinishTimeStamp", Cooldown::MinTimeStamp}, {"ItemName", nullptr}},
         false,
         false},
        {"empty name", {{"CooldownFinishTimeStamp", Now + 5}, {"ItemName", ""}}, false, false},
        {"no record", nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The earlier cases may have left Food2 in the inventory, which would hide a failed
        // handover.
        inventory->Clear();
        balance->Set(BigNumber(150));
        // Loads without LoadAndRun because the cooldown has to be checked between the load and
        // OnLoaded.
        SaveSystem::testing::LoadInto(saveHandler, Json{{"ItemCooldown", c.Record}});
        EXPECT_EQ(cooldown->IsActive(), c.Active);
        if (!c.Active) {
            // An idle cooldown has one finish time only, whatever stamp its record carried.
            EXPECT_EQ(cooldown->GetFinishTime(), Cooldown::MinFinishTime);
        }
        controller->OnLoaded();
        // Inactive in every case: due items have just been finished, and the others never ran.
        EXPECT_FALSE(controller->IsActive());
        EXPECT_EQ(inventory->HasItem("Food2"), c.TakenAtOnce);
        // A record without the held amount: the price (50) is given back, then charged by the chain.
        EXPECT_EQ(balance->Value(), BigNumber(150));
    }
}

// The largest 64-bit stamp is cut down to LatestStoredTimeStamp on loading, and the item goes on
// cooling down instead of being dropped with its record.
TEST_F(CooldownReloadTest, AStampBeyondTheClockIsHeldToItsLastDate) {
    SaveSystem::testing::LoadInto(
        saveHandler, Json{{"ItemCooldown",
                           {{"CooldownFinishTimeStamp", std::numeric_limits<std::int64_t>::max()},
                            {"ItemName", "Food2"}}}});
    EXPECT_TRUE(cooldown->IsActive());
    EXPECT_EQ(cooldown->GetFinishTime(), ProjectUtils::StoredServerTime(ProjectUtils::LatestStoredTimeStamp));
}

// The stamp is long past, yet OnLoaded must not finish the item while the time is unknown. It
// starts the wait instead, and the first frame with a clock completes it.
TEST_F(CooldownReloadTest, WithoutAClockTheLoadedItemWaitsForIt) {
    clock->SetAvailable(false);
    LoadAndRun({{"CooldownFinishTimeStamp", 0}, {"ItemName", "Food2"}});
    EXPECT_TRUE(controller->IsWaiting());
    Frames(2);
    EXPECT_FALSE(inventory->HasItem("Food2"));
    clock->SetAvailable(true);
    Frames(1);
    EXPECT_TRUE(inventory->HasItem("Food2"));
}

// Here the save handler restarts before the controller, the reverse of the reload test above, and
// the wait has to stop all the same. Twenty seconds on a 10-second cooldown show that nothing of
// the old life still hands over the item.
TEST_F(CooldownReloadTest, ANewLifeStartsIdleAndStopsTheWait) {
    controller->Start("Food3", 10);
    saveHandler.Restart({});
    controller->OnRestarted();
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(controller->IsWaiting());
    clock->Advance(seconds(20));
    Frames(2);
    EXPECT_FALSE(inventory->HasItem("Food3"));
}

// No item can be created for Food9, so the recorded amount is the only source for the refund: 20 +
// 100 = 120, with nothing activated.
TEST_F(CooldownReloadTest, AnItemTheCatalogueNoLongerKnowsGivesItsCoinsBack) {
    balance->Set(BigNumber(20));
    LoadAndRun(
        {{"CooldownFinishTimeStamp", Now - 1}, {"ItemName", "Food9"}, {"HeldPayment", BigNumber(100)}});
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(inventory->HasItems());
    EXPECT_EQ(balance->Value(), BigNumber(120));
}

// The recorded 70 counts, not the current price of 100. Had 100 been given back, the chain could
// have charged it and the balance would end at 0.
TEST_F(CooldownReloadTest, TheHeldAmountIsGivenBackEvenWhenThePriceChanged) {
    balance->Set(BigNumber(0));
    LoadAndRun({{"CooldownFinishTimeStamp", Now - 1}, {"ItemName", "Food3"}, {"HeldPayment", BigNumber(70)}});
    // 70 back, 70 is short of the price now asked, so the chain charges nothing.
    EXPECT_TRUE(inventory->HasItem("Food3"));
    EXPECT_EQ(balance->Value(), BigNumber(70));
}

TEST_F(CooldownTest, QuittingTheJobDropsTheItemAndGivesItsCoinsBack) {
    QuitJobHandler quit(cooldown, processor);
    controller->Start("Food3", 10);
    ASSERT_EQ(balance->Value(), BigNumber(50));

    // The handler is built from the cooldown and the processor, without the controller, so it does
    // not stop the wait directly. The frames that follow let the wait end without handing over the
    // item or paying back a second time.
    quit.OnQuit("Job2.1");
    EXPECT_FALSE(controller->IsActive());
    EXPECT_EQ(balance->Value(), BigNumber(150));
    clock->Advance(seconds(10));
    Frames(2);
    EXPECT_FALSE(inventory->HasItem("Food3"));
    EXPECT_FALSE(controller->IsWaiting());
    EXPECT_EQ(balance->Value(), BigNumber(150));

    // Nothing to give back while idle.
    quit.OnQuit("Job1.1");
    EXPECT_EQ(balance->Value(), BigNumber(150));
}

TEST_F(CooldownTest, CooldownInfoKnowsTheInventoryCategoriesOnly) {
    const CooldownInfo info(ItemsDefinition::ItemsCategory::GetInventoryCategories(), catalogue.Inventory);
    for (const char* category : {"Food", "Accommodation", "Marital", "Clothes", "Transport", "Lovers"}) {
        EXPECT_TRUE(info.HasCooldownForCategory(category)) << category;
    }
    for (const char* category : {"Job", "AdditionalJob", "Education", "food", ""}) {
        EXPECT_FALSE(info.HasCooldownForCategory(category)) << category;
    }
    // Names are looked up in the inventory library alone, so job and course names fail the same
    // way as the unknown Food9.
    EXPECT_TRUE(info.HasCooldownForItem("Food2"));
    EXPECT_TRUE(info.HasCooldownForItem("Transport1"));
    EXPECT_FALSE(info.HasCooldownForItem("Job1.1"));
    EXPECT_FALSE(info.HasCooldownForItem("Education1"));
    EXPECT_FALSE(info.HasCooldownForItem("Food9"));
}

// Free Food items whose level is the number in their name. The levels run past the last step of
// the installed table, and 40 is high enough to take a doubling duration over 32 bits.
std::shared_ptr<CoreItems::InventoryLibrary> LevelsCatalogue() {
    std::vector<CoreItems::InventoryItemPtr> items;
    for (std::uint32_t level : {0u, 1u, 2u, 3u, 6u, 7u, 8u, 9u, 40u}) {
        items.push_back(std::make_shared<CoreItems::InventoryItem>(CoreItems::InventoryItem{
            "Food" + std::to_string(level), "Food", "Main", level, BigNumber(0), BigNumber(0), {}}));
    }
    return std::make_shared<CoreItems::InventoryLibrary>(items);
}

// Level 0 lies below the first step and gets 0. Level 7 is the last step, so 8, 9 and 40 keep its
// 180 seconds.
TEST(CooldownDurationTest, InstalledTableByLevel) {
    const LevelDependentDurationInfo info(LevelsCatalogue(), ItemsCooldownConfigurator::LevelDurations());
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"Food0", 0},   {"Food1", 5},   {"Food2", 10},  {"Food3", 20},   {"Food6", 160},
        {"Food7", 180}, {"Food8", 180}, {"Food9", 180}, {"Food40", 180}, {"Unknown", 0},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(info.GetCooldownDuration(name), expected) << name;
    }
}

// Level 9 means eight doublings of 5, so 5 * 256 = 1280. Level 40 would need 39 of them, far
// beyond 32 bits, and has to stop at the largest value instead of wrapping round to a short wait.
TEST(CooldownDurationTest, DoublingByLevelStopsAtTheLargestValue) {
    const LevelDependentX2DurationInfo info(LevelsCatalogue(), 5);
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"Food0", 0},   {"Food1", 5}, {"Food2", 10}, {"Food3", 20}, {"Food9", 1280}, {"Food40", 4294967295u},
        {"Unknown", 0},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(info.GetCooldownDuration(name), expected) << name;
    }
}

TEST(CooldownDurationTest, ByTheFirstJobThatAsksForTheLevel) {
    GameCore::Testing::SmallCatalogue catalogue;
    // Rows: Job1.1, AdditionalJob1.1, Job2.1 (Education 1), Job3.1, AdditionalJob3.1; the
    // education level is what the course items' category asks.
    std::vector<CoreItems::InventoryItemPtr> items{
        std::make_shared<CoreItems::InventoryItem>(
            CoreItems::InventoryItem{"Education1", "Education", "Main", 1, BigNumber(0), BigNumber(0), {}}),
        std::make_shared<CoreItems::InventoryItem>(
            CoreItems::InventoryItem{"Education5", "Education", "Main", 5, BigNumber(0), BigNumber(0), {}}),
        std::make_shared<CoreItems::InventoryItem>(
            CoreItems::InventoryItem{"Education0", "Education", "Main", 0, BigNumber(0), BigNumber(0), {}})};
    // The duration class looks names up in an InventoryLibrary, so the courses are placed in one
    // here.
    const auto library = std::make_shared<CoreItems::InventoryLibrary>(items);
    // The points become steps by job order: 0 gives 3, 2 gives 30, the first job of level 3 gives
    // 60, and level 9, which no job has, falls on the job count and gives 90.
    const JobDependentDurationInfo info(
        library, catalogue.Jobs,
        CooldownDurationSettings{
            3,
            {CooldownDurationSettingsPoint::Order(2, 30), CooldownDurationSettingsPoint::Level(3, 60),
             CooldownDurationSettingsPoint::Level(9, 90)}});
    EXPECT_EQ(info.GetCooldownDuration("Education0"), 3u);   // the first job asks 0
    EXPECT_EQ(info.GetCooldownDuration("Education1"), 30u);  // Job2.1, order 2
    EXPECT_EQ(info.GetCooldownDuration("Education5"), 90u);  // no job: the job count, level 9 has none
    EXPECT_EQ(info.GetCooldownDuration("Unknown"), 0u);
}

}  // namespace
}  // namespace ItemsCooldown
