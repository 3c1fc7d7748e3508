/*
 * Builds whole lives through the container over small in-memory tables and a fake clock, to check
 * that the installed parts work together in the right order. A test makes a life, takes items by
 * name, plays days through the game loop, and then reads the inventory, balance, schedule or save.
 * FoodRecorder and Recorder are bound from outside as extra hooks, so their logs show where
 * appended features stand behind the core's own steps. The expected amounts follow from the
 * starting 500 coins and the prices in SmallTables.
 */
#include "core/GameInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/analyzers/CollectionItemAnalyzer.h"
#include "core/analyzers/EducationItemsActivationAnalyzer.h"
#include "core/analyzers/InventoryItemsActivationAnalyzer.h"
#include "core/analyzers/WelfareItemsActivationAnalyzer.h"
#include "core/experience/ExperienceReportSchedule.h"
#include "core/items/GameDate.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IItem.h"
#include "core/items/IPremiumItemsNameProcessor.h"
#include "core/items/ITemporalItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryGroup.h"
#include "core/items/activation/ActivationTime.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "core/life/testing/CoreLife.h"
#include "core/welfare/IWelfareDynamic.h"
#include "engine/Log.h"
#include "engine/resources/testing/MemoryTextSource.h"

namespace GameCore {
namespace {

using namespace std::chrono;
using ProjectUtils::BigNumber;
using Testing::CoreLife;

constexpr GameDate StartDate{year{2024}, month{6}, day{1}};

// Builds a new source on each call, so the two lives of the save test share no tables. The
// expected sums are worked out from these rows: Food1 takes 500 coins to 470, and Food2 then to
// 420. Changing a price, a level or a duration here changes what several tests expect.
std::shared_ptr<engine::Resources> SmallTables() {
    auto tables = std::make_shared<engine::testing::MemoryTextSource>();
    tables->Set("Balance/Inventory",
                "Name,Section,Category,Level,CostPerMonth,Cost,Age,Requirement\n"
                "Food1,Main,Food,1,10,30,,\n"
                "Food2,Main,Food,2,20,50,,\n"
                "Accommodation1,Main,Accommodation,1,10,0,,\n"
                "Accommodation3,Main,Accommodation,3,40,100,,\n");
    tables->Set("Balance/Job",
                "Name,Section,Level,Income,Investment,Experience\n"
                "Job1.1,Main,1,100,0,\n"
                "AdditionalJob1.1,Additional,1,40,,\n"
                "Job2.1,Main,2,200,,\n"
                "AdditionalJob2.1,Additional,2,80,,\n");
    tables->Set("Balance/Education",
                "Name,Section,Level,Duration,CostPerMonth,Requirement\n"
                "Education1,Main,1,2,40,\n"
                "Education2,Main,2,3,60,Education1\n");
    tables->Set("Balance/WelfareDecay",
                "Parameter,Age,Min,Max\n"
                "Health,0,1.2,7.2\n"
                "Happiness,0,1.2,7.2\n"
                "LifeTime,0,1,6\n");
    return std::make_shared<engine::Resources>(tables);
}

// What a hook of the food chain sees when it runs: the item, and the held food and coins then.
class FoodRecorder final : public ICategoryItemsProcessor {
public:
    // Copies taken while the hook runs. Reading the inventory or balance after the call would show
    // only the final state and hide the order of the steps.
    struct Entry {
        std::string Call;
        std::vector<std::string> HeldFood;
        double Balance = 0;
    };
    FoodRecorder(std::shared_ptr<const Inventory> inventory, std::shared_ptr<const Balance> balance)
        : m_Inventory(std::move(inventory)), m_Balance(std::move(balance)) {}

    const std::string& Category() const override { return m_Category; }
    void Activate(const ItemPtr& item) override { Record("+" + item->Name()); }
    void Deactivate(const ItemPtr& item) override { Record("-" + item->Name()); }
    void Restore(const ItemPtr& item) override { Record("=" + item->Name()); }

    std::vector<Entry> Log;

private:
    void Record(std::string call) {
        std::vector<std::string> held;
        for (const auto& item : m_Inventory->GetItemsInCategory(m_Category)) {
            held.push_back(item->Name());
        }
        Log.push_back({std::move(call), std::move(held), m_Balance->Value().ToDouble()});
    }

    std::string m_Category = "Food";
    std::shared_ptr<const Inventory> m_Inventory;
    std::shared_ptr<const Balance> m_Balance;
};

// The day components and game-over handlers appended behind the core's, writing one line each.
class Recorder final : public GameLoop::IComponent, public GameLoop::IGameOverHandler {
public:
    // Keeps a reference to the log, so the vector must outlive the recorder and the life that
    // holds it; the test declares the log before both.
    Recorder(std::vector<std::string>& log, std::string name, std::shared_ptr<ProjectUtils::GameState> state)
        : m_Log(log), m_Name(std::move(name)), m_State(std::move(state)) {}
    void NextDay(Calendar&) override { m_Log.push_back(m_Name + " day"); }
    // Reads the status at the moment of the call, so the line shows whether the game was already
    // marked finished when this handler's turn came.
    void OnGameOver() override {
        m_Log.push_back(m_Name + (m_State->Status == ProjectUtils::GameStatus::Finished ? " over, finished"
                                                                                        : " over, active"));
    }

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
    std::shared_ptr<ProjectUtils::GameState> m_State;
};

class GameInstallerTest : public testing::Test {
protected:
    // The clock is set before any life is built, so each life starts from the same local time.
    // Console logging is a static switch, so TearDown has to turn it on again for later tests;
    // gtest calls it after a failed ASSERT too.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        m_Clock->SetLocal({2024, 6, 1, 9, 30, 0});
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    // bindMore gets the container while the life is being built, which lets a test add hooks in
    // time for the collectors to gather them.
    std::unique_ptr<CoreLife> NewLife(const std::function<void(di::Container&)>& bindMore = {}) {
        auto life = std::make_unique<CoreLife>(m_Clock, SmallTables(),
                                               std::vector<std::shared_ptr<IWelfareDynamic>>{}, bindMore);
        life->StartNewLife("Alex", "Model1");
        return life;
    }
    static void PlayDays(CoreLife& life, int days) {
        for (int day = 0; day < days; ++day) {
            life.Loop->NextDay();
        }
    }
    // In name order: the inventory reuses the places of dropped items.
    static std::vector<std::string> Held(const Inventory& inventory) {
        auto names = inventory.GetAllItemsNames();
        std::sort(names.begin(), names.end());
        return names;
    }

    std::shared_ptr<platform::testing::FakeLocalClock> m_Clock =
        std::make_shared<platform::testing::FakeLocalClock>();
};

// Traces one replacement: 500 coins less 30 for Food1 is 470 at the drop, and less 50 for Food2 is
// 420 at the take. The hook stands behind the core's part of the chain, so each entry shows the
// state after the core has done its work.
TEST_F(GameInstallerTest, ABetterFoodRunsTheOldOneOutThroughTheWholeChainBeforeItIsTakenAndPaid) {
    std::shared_ptr<FoodRecorder> recorder;
    const auto life = NewLife([&](di::Container& container) {
        recorder =
            std::make_shared<FoodRecorder>(container.Resolve<Inventory>(), container.Resolve<Balance>());
        container.Bind<ICategoryItemsProcessor>().FromInstance(recorder);
    });
    ASSERT_EQ(life->TheBalance->Value(), BigNumber(500));
    life->Names->Activate("Food1");
    // Ten days lead from June 1 to June 11 without crossing a month start, so no monthly payment
    // blurs the sums below.
    PlayDays(*life, 10);
    recorder->Log.clear();
    life->Names->Activate("Food2");

    ASSERT_EQ(recorder->Log.size(), 2u);
    // The old item is gone, nothing of its price came back, and the new one is not held yet.
    EXPECT_EQ(recorder->Log[0].Call, "-Food1");
    EXPECT_TRUE(recorder->Log[0].HeldFood.empty());
    EXPECT_EQ(recorder->Log[0].Balance, 470.0);
    EXPECT_EQ(recorder->Log[1].Call, "+Food2");
    EXPECT_EQ(recorder->Log[1].HeldFood, std::vector<std::string>{"Food2"});
    EXPECT_EQ(recorder->Log[1].Balance, 420.0);

    const auto previous = life->Container.Resolve<PrevPaymentInfo>()->GetItemInfo("Food");
    ASSERT_EQ(previous.size(), 1u);
    EXPECT_EQ(previous[0].ActivationTime, StartDate);
    EXPECT_EQ(previous[0].DeactivationTime, GameDate(year{2024} / 6 / 11));
    EXPECT_EQ(previous[0].MonthlyCost, BigNumber(10));
    const auto schedule = life->Container.Resolve<ExperienceReportSchedule>();
    EXPECT_FALSE(schedule->Contains("Food1"));
    EXPECT_TRUE(schedule->Contains("Food2"));
    EXPECT_EQ(life->Container.Resolve<ActivationTime>()->GetActivationTime("Food2"),
              GameDate(year{2024} / 6 / 11));
}

// Level counts across both sections and the section only within a level: Job1.1 and
// AdditionalJob1.1 are both level 1 and stay together, while Job2.1 drops both of them although
// one is in the other section.
TEST_F(GameInstallerTest, AJobOfTheNextLevelDropsTheLowerJobsAndEachSectionHoldsOne) {
    const auto life = NewLife();
    life->Names->Activate("Job1.1");
    life->Names->Activate("AdditionalJob1.1");
    EXPECT_EQ(Held(*life->MainInventory), (std::vector<std::string>{"AdditionalJob1.1", "Job1.1"}));
    life->Names->Activate("Job2.1");
    EXPECT_EQ(Held(*life->MainInventory), std::vector<std::string>{"Job2.1"});
    life->Names->Activate("AdditionalJob2.1");
    EXPECT_EQ(Held(*life->MainInventory), (std::vector<std::string>{"AdditionalJob2.1", "Job2.1"}));
    // Going back down drops both again.
    life->Names->Activate("AdditionalJob1.1");
    EXPECT_EQ(Held(*life->MainInventory), std::vector<std::string>{"AdditionalJob1.1"});
}

TEST_F(GameInstallerTest, AFinishedCourseComesBackFromTheSaveAsItsCompletedItemWithoutBeingPaid) {
    const auto life = NewLife();
    life->Names->Activate("Education1");
    // June has 30 days and July 31, so day 61 is August 1 and day 70 is August 10, well past the
    // second month.
    PlayDays(*life, 70);  // two months of study are done by August 1st
    const auto held = life->MainInventory->GetItem("Education1");
    ASSERT_NE(held, nullptr);
    // A course being studied is held as a temporal item. The failed cast shows that the completed
    // item has taken its place under the same name.
    ASSERT_EQ(std::dynamic_pointer_cast<const ITemporalItem>(held), nullptr);
    EXPECT_EQ(held->Level(), 1u);
    const auto save = SaveSystem::Json::parse(life->Save().dump());

    const auto loaded = std::make_unique<CoreLife>(m_Clock, SmallTables());
    loaded->Load(save);
    const auto restored = loaded->MainInventory->GetItem("Education1");
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<const ITemporalItem>(restored), nullptr);
    EXPECT_EQ(restored->Level(), 1u);
    // Restoring goes through the chain without charging: the balance matches, and the finished
    // course adds nothing to the monthly expenses, where its row has 40 a month.
    EXPECT_EQ(loaded->TheBalance->Value(), life->TheBalance->Value());
    EXPECT_EQ(loaded->Payments->GetMonthlyExpenses(), BigNumber(0));
    const auto split = loaded->Container.Resolve<InventoryGroup>();
    loaded->Dispatcher->Post();
    EXPECT_TRUE(split->Main.HasItem("Education1"));
    EXPECT_FALSE(split->Temporal.HasItems());
}

TEST_F(GameInstallerTest, AGrantNeverTakesAHeldItemDownButACourseAlwaysComes) {
    const auto life = NewLife();
    const auto premium = life->Container.Resolve<IPremiumItemsNameProcessor>();
    // Takes the highest accommodation the normal way, and its price of 100 is paid before the
    // balance is noted. The grant of level 1 below must then change neither the held item nor the
    // coins.
    life->Names->Activate("Accommodation3");
    const BigNumber balance = life->TheBalance->Value();
    premium->Activate("Accommodation1");
    EXPECT_EQ(Held(*life->MainInventory), std::vector<std::string>{"Accommodation3"});
    EXPECT_EQ(life->TheBalance->Value(), balance);

    // A course arrives finished; a lower one still comes after it.
    premium->Activate("Education2");
    EXPECT_EQ(life->MainInventory->GetLevelInCategory("Education"), 2u);
    premium->Activate("Education1");
    EXPECT_TRUE(life->MainInventory->HasItem("Education1"));
    EXPECT_EQ(std::dynamic_pointer_cast<const ITemporalItem>(life->MainInventory->GetItem("Education1")),
              nullptr);
    EXPECT_EQ(life->TheBalance->Value(), balance);
}

// No update is posted by hand here, so taking an item and playing days must refresh the split
// themselves. Education1 sits in Temporal while studied and moves to Main once its two months are
// done.
TEST_F(GameInstallerTest, TheHeldItemsAreSplitForTheScreensOnEveryUpdate) {
    const auto life = NewLife();
    const auto split = life->Container.Resolve<InventoryGroup>();
    life->Names->Activate("Food1");
    life->Names->Activate("Education1");
    EXPECT_EQ(Held(split->Main), std::vector<std::string>{"Food1"});
    EXPECT_EQ(Held(split->Temporal), std::vector<std::string>{"Education1"});
    PlayDays(*life, 70);
    EXPECT_EQ(Held(split->Main), (std::vector<std::string>{"Education1", "Food1"}));
    EXPECT_FALSE(split->Temporal.HasItems());
}

TEST_F(GameInstallerTest, OnTheDayWelfareRunsOutNoLaterComponentRunsAndTheHandlersRunInOrder) {
    std::vector<std::string> log;
    std::shared_ptr<Recorder> recorder;
    const auto life = NewLife([&](di::Container& container) {
        recorder = std::make_shared<Recorder>(log, "late", container.Resolve<ProjectUtils::GameState>());
        container.Bind<GameLoop::IComponent>().FromInstance(recorder);
        container.Bind<GameLoop::IGameOverHandler>().FromInstance(recorder);
    });
    life->Names->Activate("Job1.1");
    // A year on, the month start and the anniversary fall on the same day.
    PlayDays(*life, 364);
    // February 29, 2024 lies before the start, so a full year is 365 days and 364 of them end on
    // May 31, 2025.
    ASSERT_EQ(life->TheCalendar->GetCurrentDate(), GameDate(year{2025} / 5 / 31));
    ASSERT_FALSE(life->Loop->IsFinished());
    // Low enough for the next day's decay to empty it, so the game ends on the very day that a
    // month start and the anniversary fall due.
    life->Health()->Set(1.0);
    // These three are what components behind the welfare one would change on June 1, so equal
    // values afterwards show that the day was cut short.
    const std::uint32_t age = life->Life->Age();
    const BigNumber balance = life->TheBalance->Value();
    const auto experience = life->Experience->GetPeriods("Job1.1");
    log.clear();

    PlayDays(*life, 1);
    EXPECT_EQ(life->TheCalendar->GetCurrentDate(), GameDate(year{2025} / 6 / 1));
    EXPECT_TRUE(life->Health()->IsEmpty());
    EXPECT_TRUE(life->Loop->IsFinished());
    // The game-over handler of the core runs first, then the handlers bound after it.
    EXPECT_EQ(log, std::vector<std::string>{"late over, finished"});
    EXPECT_EQ(life->Life->Age(), age);
    EXPECT_EQ(life->TheBalance->Value(), balance);
    EXPECT_EQ(life->Experience->GetPeriods("Job1.1"), experience);
    EXPECT_EQ(life->State->Status, ProjectUtils::GameStatus::Finished);
}

TEST_F(GameInstallerTest, TheBoundWarningCountsTheRefundReplacingReallyGives) {
    const auto life = NewLife();
    const auto kinds = life->Container.ResolveAll<GameView::IItemActivationAnalyzer>();
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_NE(dynamic_cast<GameView::InventoryItemsActivationAnalyzer*>(kinds[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<GameView::EducationItemsActivationAnalyzer*>(kinds[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<GameView::WelfareItemsActivationAnalyzer*>(kinds[2].get()), nullptr);
    EXPECT_NE(dynamic_cast<GameView::CollectionItemAnalyzer*>(kinds[3].get()), nullptr);
    const auto detector = life->Container.Resolve<PaymentsSystem::LowBalanceDetector>();
    EXPECT_EQ(detector->PeriodsCount(), 3u);

    // Food1 (30 once, 10 a month) held with 100 coins: Food2 (50 once, 20 a month) leaves 50 coins
    // against a loss of 20 a month. Half of Food1's price back would have hidden that.
    life->Names->Activate("Food1");
    life->TheBalance->Spend(BigNumber(370));
    ASSERT_EQ(life->TheBalance->Value(), BigNumber(100));
    ASSERT_FALSE(detector->IsLowBalance());
    // 100 less 50 leaves 50, and three months at 20 need 60, so this warns. With 15 coins back for
    // Food1 there would be 65, enough for the three months, and no warning.
    EXPECT_TRUE(life->Analyzer->IsLeadToLowBalance("Food2"));
    life->Names->Activate("Food2");
    // The real replacement has to land on the balance the warning assumed, with nothing given back
    // for Food1.
    EXPECT_EQ(life->TheBalance->Value(), BigNumber(50));
    EXPECT_TRUE(detector->IsLowBalance());
    // Already low: nothing warns any more.
    EXPECT_FALSE(life->Analyzer->IsLeadToLowBalance("Accommodation3"));
}

}  // namespace
}  // namespace GameCore
