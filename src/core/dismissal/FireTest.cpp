/*
 * Tests dismissal from the month count to the dropped items and the saved record. The fixtures
 * build on ChainWorld, whose item chain fills the inventory and the dependency set, so a test
 * makes a need go missing by taking a lower-level item. FireState reads that set, FireComponent
 * advances the count on month starts, and FireProcessor drops items through the chain's root,
 * wrapped in most worlds so that dropped items are also kept in a second inventory. The save tests
 * load JSON through the handler and read the count back from the same FireState.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "core/dismissal/FireComponent.h"
#include "core/dismissal/FireProcessor.h"
#include "core/dismissal/FireSaveState.h"
#include "core/dismissal/FireState.h"
#include "core/dismissal/FireStateSaveHandler.h"
#include "core/dismissal/testing/ChainWorld.h"
#include "core/items/Dependency.h"
#include "core/items/GameDate.h"
#include "core/items/IInventoryItem.h"
#include "core/items/IItem.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsSaveHandler.h"
#include "core/items/processors/LostItemsProcessorDecorator.h"
#include "core/loop/CalendarComponent.h"
#include "frame/save/testing/SaveTesting.h"

namespace GameCore {
namespace {

using namespace std::chrono;
using Strings = std::vector<std::string>;
using SaveSystem::Json;

// Never reports the game as over, so the loop test can play through several months.
class NeverOver final : public GameLoop::IGameOver {
public:
    bool IsGameFinished() const override { return false; }
};

// Counts calls and drops nothing, so the job and its needs stay held after a dismissal and the
// count can climb again, as the last month-start case expects.
class CountingFireProcessor final : public IFireProcessor {
public:
    void Fire() override { ++Fired; }
    int Fired = 0;
};

// Job2.1 of the built-in table needs Education 1, Accommodation 2, Transport 1, Clothes 2 and
// Food 2.
struct DismissalWorld : Testing::ChainWorld {
    void TakeJob21WithEverythingItNeeds() {
        Take({"Food2", "Accommodation2", "Transport1", "Clothes2", "Job2.1"});
        TakeFinished("Education1");
    }

    // Shares the dependency set that the item chain writes to. With 2 safe periods, counts of 1
    // and 2 pass and a count of 3 dismisses, as 2 < 3.
    std::shared_ptr<FireState> State = std::make_shared<FireState>(2u, Dependencies);
    // Declared before Dismissal because that member's initializer uses it.
    std::shared_ptr<Inventory> LostItems = std::make_shared<Inventory>();
    std::shared_ptr<FireProcessor> Dismissal =
        std::make_shared<FireProcessor>(MainInventory, ItemsDefinition::ItemsCategory::GetFireCategories(),
                                        std::make_shared<LostItemsProcessorDecorator>(LostItems, Root));
};

// One entry per month start: whether something is missing then; the count after it and
// whether that month start dismissed the character.
struct MonthStartsCase {
    const char* Name;
    // The three vectors run in parallel and need equal lengths: the loop is bounded by Missing and
    // indexes the other two without a check.
    std::vector<bool> Missing;
    std::vector<unsigned> Periods;
    std::vector<bool> Fired;
};

// GoogleTest builds a new fixture for each case, so each one starts with a count of 0 and an
// inventory of its own.
class FireComponentMonthStarts : public ::testing::TestWithParam<MonthStartsCase>, public DismissalWorld {};

TEST_P(FireComponentMonthStarts, CountsMonthStartsInARowWithSomethingMissing) {
    const auto& c = GetParam();
    auto fire = std::make_shared<CountingFireProcessor>();
    FireComponent component(State, fire);
    Calendar calendar;
    // The current day is already a month start, so the first pass counts without playing any day.
    calendar.Set(GameDate{year{2024}, month{1}, day{1}}, GameDate{year{2024}, month{1}, day{1}});
    TakeJob21WithEverythingItNeeds();

    for (std::size_t i = 0; i < c.Missing.size(); ++i) {
        if (c.Missing[i]) {
            // Food1 takes the place of Food2 and falls short of the level 2 the job needs; taking
            // Food2 again meets the need.
            Take({"Food1"});
        } else {
            Take({"Food2"});
        }
        // Fired only grows, so the difference to this value tells whether this one month start
        // dismissed.
        const int firedBefore = fire->Fired;
        component.NextDay(calendar);
        EXPECT_EQ(State->Periods(), c.Periods[i]) << "month start " << i + 1;
        EXPECT_EQ(fire->Fired - firedBefore == 1, c.Fired[i]) << "month start " << i + 1;
        // Other days count nothing.
        calendar.NextDay();
        component.NextDay(calendar);
        EXPECT_EQ(State->Periods(), c.Periods[i]);
        // Jumps from the 2nd to the 1st of the next month, as from 2 January to 1 February. Adding
        // to a month wraps December to January and leaves the year alone; the longest case has six
        // entries and ends on 1 July, so it stays within the year.
        calendar.Set(calendar.GetStartDate(),
                     GameDate{year_month_day(calendar.GetCurrentDate()).year(),
                              year_month_day(calendar.GetCurrentDate()).month() + months{1}, day{1}});
    }
}

// A dismissing month start shows 0, not 3: the count goes 1, 2, 3, then 2 < 3 holds and
// FireComponent resets it. In MetAgainStartsOver the 0 comes from NextPeriod instead, with nothing
// fired.
INSTANTIATE_TEST_SUITE_P(
    Dismissal, FireComponentMonthStarts,
    ::testing::Values(
        MonthStartsCase{
            "ThirdMissingMonthStartDismisses", {true, true, true}, {1, 2, 0}, {false, false, true}},
        MonthStartsCase{
            "MetAgainStartsOver", {true, true, false, true}, {1, 2, 0, 1}, {false, false, false, false}},
        MonthStartsCase{"NothingMissingNeverCounts", {false, false, false}, {0, 0, 0}, {false, false, false}},
        MonthStartsCase{"CountsAgainAfterADismissal",
                        {true, true, true, true, true, true},
                        {1, 2, 0, 1, 2, 0},
                        {false, false, true, false, false, true}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FireStateTest, AlertAndMissingLevelsAreReadFromTheSetNow) {
    DismissalWorld world;
    world.TakeJob21WithEverythingItNeeds();
    EXPECT_FALSE(world.State->HasAlert());
    world.Take({"Clothes1", "Food1"});
    EXPECT_TRUE(world.State->HasAlert());
    EXPECT_EQ(world.State->GetMissingDependencies(), (Strings{"Clothes", "Food"}));
    // The level reported is the one the job needs, not the one held: Clothes1 is held and 2 is
    // listed.
    EXPECT_EQ(world.State->GetMissingDependenciesAndLevels(),
              (std::vector<Dependency>{{"Clothes", 2}, {"Food", 2}}));
    EXPECT_EQ(world.State->SafePeriods(), 2u);
    // The alert needs no month start: no period has passed, and the count is still 0.
    EXPECT_EQ(world.State->Periods(), 0u);
}

TEST(FireProcessorTest, DismissalDropsEverythingButEducationAndRemembersIt) {
    DismissalWorld world;
    world.Take({"Job2.1", "Food2", "Clothes2", "Transport1", "Transport2"});
    world.Take({"Education1"});
    ASSERT_EQ(world.Held(),
              (Strings{"Job2.1", "Food2", "Clothes2", "Transport1", "Transport2", "Education1"}));
    // Six items are held but the set has one entry, the job's.
    ASSERT_EQ(world.Dependencies->GetItems().size(), 1u);
    // An item of an earlier dismissal stays among the lost items until the alert clears them.
    world.LostItems->AddItem(
        std::dynamic_pointer_cast<const IInventoryItem>(world.Factory->Create("Lovers1")));

    world.Dismissal->Fire();

    EXPECT_EQ(world.Held(), (Strings{"Education1"}));
    // The dropped items follow Lovers1 in the order they were held, so a dismissal adds to the
    // lost items and replaces nothing.
    EXPECT_EQ(world.LostItems->GetAllItemsNames(),
              (Strings{"Lovers1", "Job2.1", "Food2", "Clothes2", "Transport1", "Transport2"}));
    // Dropping the job takes its needs out of the set, which ends the alert although the food and
    // clothes are gone too.
    EXPECT_TRUE(world.Dependencies->GetItems().empty());
    EXPECT_FALSE(world.State->HasAlert());
}

TEST(FireProcessorTest, WithoutTheDecoratorNothingIsRemembered) {
    DismissalWorld world;
    world.Take({"Job1.1", "Marital1", "Lovers1", "Accommodation1"});
    world.TakeFinished("Education2");
    // The bare Root is passed here, so the items leave the inventory by the same chain but are not
    // copied to LostItems.
    FireProcessor direct(world.MainInventory, ItemsDefinition::ItemsCategory::GetFireCategories(),
                         world.Root);
    direct.Fire();
    EXPECT_EQ(world.Held(), (Strings{"Education2"}));
    EXPECT_FALSE(world.LostItems->HasItems());
}

TEST(FireProcessorTest, AFailingDropEndsTheDismissalThere) {
    // Hands drops on to the real chain until the named item comes, then throws before the inner
    // call, so that item itself stays held.
    class ThrowingOn final : public IItemsProcessor {
    public:
        ThrowingOn(std::string name, std::shared_ptr<IItemsProcessor> inner)
            : m_Name(std::move(name)), m_Inner(std::move(inner)) {}
        // Left empty, like Restore, because Fire calls nothing but Deactivate.
        void Activate(const ItemPtr&) override {}
        void Deactivate(const ItemPtr& item) override {
            if (item->Name() == m_Name) {
                throw std::runtime_error("drop failed");
            }
            m_Inner->Deactivate(item);
        }
        void Restore(const ItemPtr&) override {}

    private:
        std::string m_Name;
        std::shared_ptr<IItemsProcessor> m_Inner;
    };
    DismissalWorld world;
    world.Take({"Food1", "Clothes1", "Transport1"});
    FireProcessor fire(world.MainInventory, ItemsDefinition::ItemsCategory::GetFireCategories(),
                       std::make_shared<ThrowingOn>("Clothes1", world.Root));
    EXPECT_THROW(fire.Fire(), std::runtime_error);
    // Food1 went before the throw, Clothes1 caused it, and Transport1 was never reached.
    EXPECT_EQ(world.Held(), (Strings{"Clothes1", "Transport1"}));
}

// The day loop as the game orders it: calendar, then dismissal, over the built-in tables.
TEST(FireComponentTest, TheThirdMonthStartWithoutTheJobsNeedsDismissesInTheDayLoop) {
    DismissalWorld world;
    auto calendar = std::make_shared<Calendar>();
    calendar->Set(GameDate{year{2024}, month{3}, day{10}}, GameDate{year{2024}, month{3}, day{10}});
    GameLoop loop(calendar, std::make_shared<NeverOver>());
    loop.AddComponent(std::make_shared<CalendarComponent>());
    loop.AddComponent(std::make_shared<FireComponent>(world.State, world.Dismissal));
    world.TakeJob21WithEverythingItNeeds();
    // Accommodation1 replaces Accommodation2, below the level 2 the job needs, so the need is
    // missing from 10 March on.
    world.Take({"Accommodation1"});
    ASSERT_TRUE(world.State->HasAlert());

    // Plays whole days until the date is reached; a date already reached plays none. The loop ends
    // only because each NextDay moves this same calendar forward.
    const auto playUntil = [&](GameDate date) {
        while (calendar->GetCurrentDate() < date) {
            loop.NextDay();
        }
    };
    // 1 April and 1 May are the two month starts passed, which gives 2, still within the safe
    // periods.
    playUntil(GameDate{year{2024}, month{5}, day{31}});
    EXPECT_EQ(world.State->Periods(), 2u);
    EXPECT_TRUE(world.MainInventory->HasItem("Job2.1"));
    // This third month start brings the count to 3, so it is reset and the dismissal runs on the
    // same day.
    playUntil(GameDate{year{2024}, month{6}, day{1}});
    EXPECT_EQ(world.State->Periods(), 0u);
    EXPECT_EQ(world.Held(), (Strings{"Education1"}));
    // Only what was held at the dismissal is remembered: Accommodation1 is listed, in second
    // place, and Accommodation2 is not.
    EXPECT_EQ(world.LostItems->GetAllItemsNames(),
              (Strings{"Food2", "Accommodation1", "Transport1", "Clothes2", "Job2.1"}));
    // The starts of July and August count nothing, since no held job asks for anything now.
    playUntil(GameDate{year{2024}, month{8}, day{1}});
    EXPECT_EQ(world.State->Periods(), 0u);
}

class FireStateSaveHandlerTest : public ::testing::Test, public DismissalWorld {
protected:
    // Works on the State of the DismissalWorld base, which is built before this member.
    FireStateSaveHandler m_Handler{State};
};

TEST_F(FireStateSaveHandlerTest, KeepsTheCountUnderItsKey) {
    State->Reset(2);
    EXPECT_EQ(SaveSystem::testing::SaveOf(m_Handler), (Json{{"FireState", {{"Periods", 2}}}}));
    // Cleared first, so the 2 read back can only come from the load.
    State->Reset(0);
    SaveSystem::testing::LoadInto(m_Handler, Json{{"FireState", {{"Periods", 2}}}});
    EXPECT_EQ(State->Periods(), 2u);
    EXPECT_EQ(m_Handler.GetState().Periods, 2u);
}

struct FireLoadCase {
    const char* Name;
    Json Save;
};

class FireStateLoadCases : public FireStateSaveHandlerTest,
                           public ::testing::WithParamInterface<FireLoadCase> {};

TEST_P(FireStateLoadCases, AMissingOrBrokenRecordGivesZero) {
    // Starts from 2, so a load that left the count untouched would fail the test.
    State->Reset(2);
    SaveSystem::testing::LoadInto(m_Handler, GetParam().Save);
    EXPECT_EQ(State->Periods(), 0u);
}

// As an unsigned 32-bit number, -1 would become 4,294,967,295 and pass the safe periods at once.
// 1ull << 40 is 1,099,511,627,776, above that same limit.
INSTANTIATE_TEST_SUITE_P(
    Records, FireStateLoadCases,
    ::testing::Values(FireLoadCase{"NoRecord", Json::object()},
                      FireLoadCase{"NoMember", Json{{"FireState", Json::object()}}},
                      FireLoadCase{"NotANumber", Json{{"FireState", {{"Periods", "two"}}}}},
                      FireLoadCase{"Negative", Json{{"FireState", {{"Periods", -1}}}}},
                      FireLoadCase{"Fraction", Json{{"FireState", {{"Periods", 1.5}}}}},
                      FireLoadCase{"TooLarge", Json{{"FireState", {{"Periods", 1ull << 40}}}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(FireStateSaveHandlerTest, ANewLifeStartsFromZero) {
    State->Reset(1);
    // The handler ignores the settings, so default ones will do.
    m_Handler.Restart(SaveSystem::RestartSettings{});
    EXPECT_EQ(State->Periods(), 0u);
}

// The items load clears the set, so a job that is not in the save no longer asks for anything.
TEST(DismissalLoadTest, LoadingItemsRebuildsTheDependenciesFromTheSavedJobs) {
    DismissalWorld world;
    ItemsSaveHandler items(world.MainInventory, world.Dependencies, world.Factory, world.Root);
    world.Take({"Job2.1"});
    // Job7.9 is put in the set alone and not in the inventory, so dropping the held items would
    // not remove its needs; clearing the set does.
    world.Dependencies->Add("Job7.9", {{"Food", 12}});
    // The outer key names the record and the inner one its member; both are "Items".
    SaveSystem::testing::LoadInto(items, Json{{"Items", {{"Items", Strings{"Job3.1"}}}}});
    ASSERT_EQ(world.Dependencies->GetItems().size(), 1u);
    EXPECT_EQ(world.Dependencies->GetItems()[0].Name, "Job3.1");
    // A restart must empty the set as well, although Job3.1 has just put its needs there.
    items.Restart(SaveSystem::RestartSettings{});
    EXPECT_TRUE(world.Dependencies->GetItems().empty());
}

}  // namespace
}  // namespace GameCore
