/*
 * Runs cell items, and the job views that depend on them, against a game core owned by the
 * fixture. The tests move the game by taking items, reporting months and posting, then compare
 * what the cells and views answer. Steps within a test build on each other, but gtest makes a new
 * fixture, and so a new core, for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/cooldown/CooldownController.h"
#include "engine/Engine.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "ui/items/jobs/HiddenJobItemBehaviour.h"
#include "ui/items/jobs/JobHiddenState.h"
#include "ui/items/jobs/JobQuitButtonVisibilityBehaviour.h"
#include "ui/items/jobs/JobQuitStatus.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/InventoryItemAdapter.h"
#include "ui/items/model/Payment.h"
#include "ui/items/testing/ItemsCore.h"

namespace ItemsViewIntegration {
namespace {

using ItemsView::Payment;
using ItemsView::PaymentType;
using ProjectUtils::BigNumber;
using State = ItemsView::InventoryItem::State;

class ItemAdaptersTest : public testing::Test {
protected:
    // Ten million covers the prices named in these tests, such as 3000 once for Accommodation4, so
    // that money does not decide the states.
    ItemAdaptersTest() { Core.Life->TheBalance->Set(BigNumber(10'000'000)); }

    // Asks for the cell by name each time, so an expectation reads the state of that moment.
    State StateOf(const std::string& name) { return Core.Cell(name)->GetState(); }
    void GiveExperience(const std::string& name, std::uint32_t months) {
        // The post comes after the report, so that what listens to posts has seen the new months
        // before a test asks.
        Core.Life->Experience->ReportItem(name, months);
        Core.Post();
    }

    Testing::ItemsCore Core;
};

TEST_F(ItemAdaptersTest, CellStatesOnTheBuiltInTables) {
    // A row takes its items, then reports months, then checks. The rows share one life, so an
    // expectation rests on the rows above it too: Food1 is Available in the third row and Locked
    // in the fifth, after Job6.1 is taken. A new row in the middle can change the results of the
    // later ones.
    struct Step {
        const char* Title;
        std::vector<std::string> Take;
        std::vector<std::pair<std::string, std::uint32_t>> Experience;
        std::vector<std::pair<std::string, State>> Expected;
    };
    const Step steps[] = {
        {"a new life",
         {},
         {},
         {{"Job1.1", State::Available},
          {"Job2.1", State::NotAvailable},
          {"Food1", State::Available},
          {"Education1", State::Available},
          {"PremiumTransport1", State::Premium}}},
        // The first job still counts its months towards the next one: that is a speed-up.
        {"the first job, new",
         {"Job1.1", "Food2"},
         {},
         {{"Job1.1", State::SpeedUp}, {"Food2", State::Active}}},
        {"the first job, its months served",
         {},
         {{"Job1.1", 2}},
         {{"Job1.1", State::Active}, {"Food1", State::Available}}},
        {"a later job of the same section", {"Job1.2"}, {}, {{"Job1.1", State::Locked}}},
        // Premium comes before locked: the level is below what the job needs.
        {"a job that needs better things",
         {"Job6.1"},
         {},
         {{"Food1", State::Locked}, {"PremiumTransport1", State::Premium}, {"Education1", State::Available}}},
        {"a premium item taken", {"PremiumTransport1"}, {}, {{"PremiumTransport1", State::Active}}},
    };
    for (const Step& step : steps) {
        // Adds the row's title to a failure, which would otherwise name just the item.
        SCOPED_TRACE(step.Title);
        for (const std::string& name : step.Take) {
            Core.Take(name);
        }
        for (const auto& [name, months] : step.Experience) {
            GiveExperience(name, months);
        }
        for (const auto& [name, state] : step.Expected) {
            EXPECT_EQ(StateOf(name), state) << name;
        }
    }
}

TEST_F(ItemAdaptersTest, ARunningCooldownIsASpeedUpWhateverElseHolds) {
    Core.Take("Food1");
    Core.Take("Food2");
    ASSERT_EQ(StateOf("Food2"), State::Active);
    auto controller = Core.Get<ItemsCooldown::CooldownController>();
    // Food3 is not held, yet its running cooldown makes it SpeedUp, because GetState asks for the
    // speed-up before anything else. Food2 has none running and stays Active.
    controller->Start("Food3", 30);
    Core.Post();
    EXPECT_EQ(StateOf("Food3"), State::SpeedUp);
    EXPECT_EQ(StateOf("Food2"), State::Active);
    // Another item cannot start while one cools down.
    EXPECT_EQ(StateOf("Food4"), State::NotAvailable);
}

TEST_F(ItemAdaptersTest, PaymentsByState) {
    Core.Take("Job1.1");
    GiveExperience("Job1.1", 2);
    Core.Take("Accommodation3");
    auto job = Core.Cell("Job2.1");
    // The expected income is read from the item table, so the test follows a change there. The
    // comparison holds while no income boost is in force.
    auto record = Core.Get<GameItemsSettings::Library>()->GetItem("Job2.1");
    ASSERT_TRUE(record);
    // A job always shows its income, whatever its state.
    EXPECT_EQ(job->GetPayment(), Payment(PaymentType::Income, BigNumber(0), record->PaymentPerMonth, 0));
    EXPECT_EQ(Core.Cell("Job1.1")->GetPayment().MonthlyPart.Type, PaymentType::Income);

    // Accommodation3 is held, so just its 400 a month remains. Accommodation4 is not, and shows
    // both parts, 3000 once and 900 a month.
    auto held = Core.Cell("Accommodation3");
    ASSERT_EQ(held->GetState(), State::Active);
    EXPECT_EQ(held->GetPayment(), Payment(PaymentType::Expenses, BigNumber(0), BigNumber(400), 0));
    auto open = Core.Cell("Accommodation4");
    EXPECT_EQ(open->GetPayment(), Payment(PaymentType::Expenses, BigNumber(3000), BigNumber(900), 0));

    // Taking Job6.1 locks Accommodation4, so the item that asked 3000 and 900 now shows nothing to
    // pay. PremiumAccommodation1 has no term and keeps its 1000 a month.
    Core.Take("Job6.1");
    auto locked = Core.Cell("Accommodation4");
    ASSERT_EQ(locked->GetState(), State::Locked);
    EXPECT_EQ(locked->GetPayment(), Payment::Free);
    auto premium = Core.Cell("PremiumAccommodation1");
    ASSERT_EQ(premium->GetState(), State::Premium);
    EXPECT_EQ(premium->GetPayment(), Payment(PaymentType::Expenses, BigNumber(0), BigNumber(1000), 0));
}

TEST_F(ItemAdaptersTest, PremiumWithATermShowsNothingToPay) {
    auto resolver = Core.Get<GameCore::ItemsStateResolver>();
    auto library = Core.Get<ItemsRequirements::Library>();
    // Built by hand to give the payment a term: 12 months turn a premium item's 100 a month into
    // Free. The last two arguments are a null booster and a null timer, so SpeedUp has nothing to
    // cast and gives null.
    InventoryItemAdapter item("PremiumTransport1", "Transport",
                              Payment(PaymentType::Expenses, BigNumber(40000), BigNumber(100), 12), {},
                              library->GetAggregateRequirement("PremiumTransport1"), resolver, nullptr,
                              nullptr);
    ASSERT_EQ(item.GetState(), State::Premium);
    EXPECT_EQ(item.GetPayment(), Payment::Free);
    EXPECT_EQ(item.SpeedUp(), nullptr);
    EXPECT_TRUE(item.GetRequirements().empty());
}

TEST_F(ItemAdaptersTest, HiddenCellsAndJobs) {
    // Job1.1 can be taken in a new life and is shown; the requirement of Job2.1 is unmet, which a
    // hidden cell needs besides the resolver's word.
    EXPECT_FALSE(Core.Cell("Job1.1")->IsHidden());
    EXPECT_TRUE(Core.Cell("Job2.1")->IsHidden());

    auto hidden = Core.Get<JobHiddenState>();
    // At first the jobs of order 1 and above are hidden. Reporting the job of order 4 moves the
    // limit up, so order 5 is shown and 6 is still hidden.
    EXPECT_EQ(hidden->HideJobsSinceOrder(), 1);
    auto jobs = Core.Get<CoreItems::JobLibrary>();
    auto job = [&](int order) { return jobs->GetItem(static_cast<std::size_t>(order))->Name; };
    EXPECT_FALSE(hidden->IsHidden("Job1.1"));
    EXPECT_FALSE(hidden->CouldBeHidden("Job1.1"));
    EXPECT_TRUE(hidden->IsHidden(job(1)));
    EXPECT_TRUE(hidden->IsHidden(job(5)));
    Core.BestJob->ReportNewJob(job(4));
    EXPECT_FALSE(hidden->IsHidden(job(5)));
    EXPECT_TRUE(hidden->IsHidden(job(6)));
}

TEST_F(ItemAdaptersTest, HiddenJobCellLook) {
    engine::GameObject* cell = Core.Engine.GetScenes().GetActiveScene().CreateObject("Cell");
    auto* look = cell->AddComponent<HiddenJobItemBehaviour>();
    look->m_HiddenState = cell->CreateChild("Hidden");
    look->m_NormalState = cell->CreateChild("Normal");
    // False selects the hidden look, and the call must work before Init has given the state.
    look->UpdateView(false);
    EXPECT_TRUE(look->m_HiddenState->IsActiveSelf());
    look->Init(Core.Get<JobHiddenState>());
    look->SetItem(Core.Cell("Job1.1"));
    EXPECT_FALSE(look->m_HiddenState->IsActiveSelf());
    EXPECT_TRUE(look->m_NormalState->IsActiveSelf());
    look->SetItem(Core.Cell("Job2.1"));
    EXPECT_TRUE(look->m_HiddenState->IsActiveSelf());
    EXPECT_FALSE(look->m_NormalState->IsActiveSelf());
}

// Once Passed is set, answers true for the MainPartEnd stage alone; another stage stays unpassed.
class FakeTutorial final : public Tutorial::ITutorialProgress {
public:
    bool IsPassed(std::string_view stage) const override { return Passed && stage == MainPartEnd; }
    bool Passed = false;
};

TEST_F(ItemAdaptersTest, JobCellButtons) {
    auto tutorial = std::make_shared<FakeTutorial>();
    auto state = std::make_shared<ProjectUtils::GameState>();
    state->ShowTutorial = true;
    auto status = std::make_shared<JobQuitStatus>(Core.Get<GameCore::NextJobDetector>(), tutorial, state);
    engine::GameObject* cell = Core.Engine.GetScenes().GetActiveScene().CreateObject("Cell");
    // The cell is inactive until Init and the three children are in place, so the component does
    // not become active half wired.
    cell->SetActive(false);
    auto* buttons = cell->AddComponent<JobQuitButtonVisibilityBehaviour>();
    buttons->Init(Core.Life->Dispatcher, status);
    buttons->m_QuitButton = cell->CreateChild("Quit");
    buttons->m_CheckIcon = cell->CreateChild("Check");
    buttons->m_CompletedFrame = cell->CreateChild("Completed");
    cell->SetActive(true);
    Core.Engine.Tick(1.0f / 60.0f);
    // The order is quit button, check mark, completed frame, and the expected vectors below follow
    // it.
    auto shown = [&] {
        return std::vector<bool>{buttons->m_QuitButton->IsActiveSelf(), buttons->m_CheckIcon->IsActiveSelf(),
                                 buttons->m_CompletedFrame->IsActiveSelf()};
    };

    Core.Take("Job1.1");
    GiveExperience("Job1.1", 2);
    buttons->SetItem(Core.Cell("Job1.1"));
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false})) << "tutorial not passed: the check mark";
    tutorial->Passed = true;
    // Setting Passed notifies nobody, so a post is needed for the buttons to be worked out again.
    Core.Post();
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false})) << "the current job may be quit";
    // The cell still holds Job1.1, which becomes a passed job once Job1.2 is taken; no new SetItem
    // is needed.
    Core.Take("Job1.2");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true})) << "a passed job";
    buttons->SetItem(Core.Cell("Job1.3"));
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false})) << "a job not reached";

    // With ShowTutorial off, an unpassed tutorial no longer holds back quitting the current job,
    // Job1.2. The second status has no tutorial object at all and is asked about Job1.1, which is
    // already passed and cannot be quit.
    state->ShowTutorial = false;
    tutorial->Passed = false;
    EXPECT_TRUE(status->IsQuitAvailable("Job1.2"));
    EXPECT_FALSE(
        JobQuitStatus(Core.Get<GameCore::NextJobDetector>(), nullptr, state).IsQuitAvailable("Job1.1"));
}

}  // namespace
}  // namespace ItemsViewIntegration
