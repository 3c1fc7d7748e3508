/*
 * Drives the item lesson controller, its completion and its handlers over two fake item kinds, and
 * the lesson timer over a fake clock. Lessons wires one ticker, controller, progress and
 * completion together, so a test starts or takes an item and then reads the outcome from the
 * ticker's pause, the controller's item name and the passed stages. Every controller test builds
 * its own Lessons, so no pause or passed stage carries over into another. The timer test needs
 * none of that wiring and moves its clock by hand.
 */
#include "tutorial/items/ItemsTutorialController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/save/RestartSettings.h"
#include "platform/testing/FakeClocks.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "tutorial/items/TutorialTimer.h"
#include "tutorial/testing/LessonCore.h"

namespace Tutorial {
namespace {

// Items of one kind that can be taken while listed as takeable.
class FakeInfo final : public IItemsTutorialInfo {
public:
    FakeInfo(std::set<std::string, std::less<>> items, std::string category)
        : Items(std::move(items)), Category(std::move(category)) {}
    bool AcceptItem(std::string_view name) const override { return Items.contains(name); }
    std::string GetCategory(std::string_view) const override { return Category; }
    bool CouldBeActivated(std::string_view name) const override { return Takeable.contains(name); }
    std::shared_ptr<const GameView::GameLocation> GetLocation(std::string_view name) const override {
        return std::make_shared<GameView::InventoryGameLocation>(GameView::GameLayer::Inventory, Category,
                                                                 std::string(name));
    }
    // Accepting and being takeable are separate sets, so a test can have an item that is known but
    // out of reach. The controller shares this object, so a change made in the middle of a test
    // counts from its next question on.
    std::set<std::string, std::less<>> Items;
    std::string Category;
    std::set<std::string, std::less<>> Takeable;
};

// Members are initialised in the order they are declared: Core needs Dispatcher, Controller needs
// the two kinds and Core, and Completion needs Controller and Progress. Moving one above what it
// uses would hand over an unset pointer.
struct Lessons {
    Lessons() {
        Food->Takeable = {"Food1", "Food2"};
        Clothes->Takeable = {"Clothes1"};
    }
    bool ClockRuns() const { return !Core.Ticker->IsPaused(); }

    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    Testing::LessonCore Core{Dispatcher};
    std::shared_ptr<FakeInfo> Food =
        std::make_shared<FakeInfo>(std::set<std::string, std::less<>>{"Food1", "Food2"}, "Food");
    // Food2 is listed here as well as in Food, so two kinds accept it and the order of the
    // controller's list has to decide. Food stands first there.
    std::shared_ptr<FakeInfo> Clothes =
        std::make_shared<FakeInfo>(std::set<std::string, std::less<>>{"Clothes1", "Food2"}, "Clothes");
    std::shared_ptr<ItemsTutorialController> Controller = std::make_shared<ItemsTutorialController>(
        std::vector<std::shared_ptr<const IItemsTutorialInfo>>{Food, Clothes}, Core.BestJob, Core.Ticker);
    std::shared_ptr<TutorialProgress> Progress = std::make_shared<TutorialProgress>();
    std::shared_ptr<ItemsTutorialCompletion> Completion = std::make_shared<ItemsTutorialCompletion>(
        Controller, Progress,
        std::vector<ItemsTutorialStagesGroup>{
            {"Food1", {"FoodIntro", "FoodOpen", "FoodOpened", "FoodActivate"}},
            {"Clothes1", {"ClothesIntro", "ClothesActivate"}}});
};

TEST(ItemsTutorialControllerTest, ALessonStopsTheDayClockAndHoldsBackEveryOtherItem) {
    Lessons l;
    EXPECT_TRUE(l.Controller->CouldBeActivated("Clothes1"));
    EXPECT_FALSE(l.Controller->IsStarted());

    l.Controller->Start("Food1");
    EXPECT_FALSE(l.ClockRuns());
    EXPECT_TRUE(l.Controller->IsStarted());
    EXPECT_EQ(l.Controller->ItemName(), "Food1");
    EXPECT_EQ(l.Controller->ItemCategory(), "Food");
    EXPECT_TRUE(l.Controller->CouldBeActivated("Food1"));
    EXPECT_FALSE(l.Controller->CouldBeActivated("Clothes1"))
        << "it could be bought, but another item is taught";
    auto location =
        std::dynamic_pointer_cast<const GameView::InventoryGameLocation>(l.Controller->GetTargetLocation());
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->Item(), "Food1");

    // Two starts are followed by a single finish, so the clock check below fails if the second
    // start leaves a pause of its own behind.
    l.Controller->Start("Food1");
    l.Controller->Finish();
    EXPECT_TRUE(l.ClockRuns()) << "a second start of the same item pauses nothing more";
    EXPECT_EQ(l.Controller->ItemName(), "");
    EXPECT_EQ(l.Controller->GetTargetLocation(), nullptr);
    l.Controller->Finish();
    EXPECT_TRUE(l.ClockRuns());
    // This pause belongs to the test, not to a lesson. The ticker is shared, so a finish with
    // nothing taught must leave it in place.
    l.Core.Ticker->Pause();
    l.Controller->Finish();
    EXPECT_FALSE(l.ClockRuns()) << "a finish without a lesson resumes nobody else's pause";
}

TEST(ItemsTutorialControllerTest, StartingAnotherItemMidLessonKeepsOnePause) {
    Lessons l;
    l.Controller->Start("Food1");
    // No finish comes in between: the name and the category must both move to the new item, and
    // one finish must still be enough to free the clock.
    l.Controller->Start("Clothes1");
    EXPECT_EQ(l.Controller->ItemName(), "Clothes1");
    EXPECT_EQ(l.Controller->ItemCategory(), "Clothes");
    l.Controller->Finish();
    EXPECT_TRUE(l.ClockRuns());
}

TEST(ItemsTutorialControllerTest, AnItemNoKindAcceptsIsNeverTaught) {
    Lessons l;
    l.Controller->Start("Yacht");
    EXPECT_TRUE(l.ClockRuns());
    EXPECT_FALSE(l.Controller->CouldBeActivated("Yacht"));
    // The first kind that accepts an item answers for it.
    l.Controller->Start("Food2");
    EXPECT_EQ(l.Controller->ItemCategory(), "Food");
}

TEST(ItemsTutorialControllerTest, ALessonStartsOnlyWhileItsItemCanBeTaken) {
    Lessons l;
    EXPECT_TRUE(l.Controller->CouldBeStarted("Food1", std::nullopt));
    // Food1 is still accepted, only no longer takeable. IsStarted asks for both, so it stays false
    // even after Start.
    l.Food->Takeable.clear();
    EXPECT_FALSE(l.Controller->CouldBeStarted("Food1", std::nullopt));
    l.Controller->Start("Food1");
    EXPECT_FALSE(l.Controller->IsStarted()) << "taught, but not to be taken now: no hint";
}

TEST(ItemsTutorialControllerTest, TakingTheItemAnyWayEndsTheLessonAndPassesItsWholeGroup) {
    Lessons l;
    l.Controller->Start("Food1");
    ItemsTutorialItemsProcessor processor(l.Completion);
    // Food2 is neither the taught item nor the owner of a stage group, so taking it leaves the
    // lesson and its pause alone.
    l.Completion->OnTaken("Food2");
    EXPECT_FALSE(l.ClockRuns()) << "another item ends nothing";
    l.Completion->OnTaken("Food1");
    EXPECT_TRUE(l.ClockRuns());
    EXPECT_EQ(l.Controller->ItemName(), "");
    for (const char* stage : {"FoodIntro", "FoodOpen", "FoodOpened", "FoodActivate"}) {
        EXPECT_TRUE(l.Progress->IsPassed(stage)) << stage;
    }
    EXPECT_FALSE(l.Progress->IsPassed("ClothesIntro"));

    // Outside any lesson the group still passes, so its stages never show.
    ItemsTutorialBusinessHandler business(l.Completion);
    // The handler holds the completion weakly, and the fixture keeps it alive for this call. The
    // Food1 lesson is over by now, so what changes here is the progress alone.
    business.OnBusinessBought("Clothes1");
    EXPECT_TRUE(l.Progress->IsPassed("ClothesActivate"));
    EXPECT_TRUE(l.ClockRuns());
}

TEST(ItemsTutorialControllerTest, ANewLifeResumesTheClockOfATaughtItem) {
    Lessons l;
    l.Controller->Start("Food1");
    ItemsTutorialControllerSaveHandler handler(l.Controller);
    handler.Restart(SaveSystem::RestartSettings{});
    EXPECT_TRUE(l.ClockRuns());
    EXPECT_EQ(l.Controller->ItemName(), "");
}

TEST(ItemsTutorialControllerTest, TwoLessonsOfOneItemStopTheStart) {
    Lessons l;
    // The stage names differ on purpose: the repeated item name is enough to make the constructor
    // throw.
    EXPECT_THROW(ItemsTutorialCompletion(l.Controller, l.Progress,
                                         {{"Food1", {"FoodIntro"}}, {"Food1", {"OtherFoodIntro"}}}),
                 std::invalid_argument);
}

TEST(TutorialTimerTest, TheGapsOfTheLessonsRunOnTheDeviceClock) {
    auto clock = std::make_shared<platform::testing::FakeLocalClock>(1'800'000'000);
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    // Without a worker no wake-up is started, so the test reads the two time gates and nothing
    // else.
    TutorialTimer timer(clock, dispatcher, nullptr);
    EXPECT_TRUE(timer.CouldStartNextStage()) << "right after start-up";
    EXPECT_TRUE(timer.CouldShowHint());

    // Both rounds use the same timer, and the second gap counts from where the first left the
    // clock. For 10 the clock moves 9 seconds and the gate is shut, then 1 more and it opens, as
    // the exact end of the gap already counts as over.
    for (float gap : {10.0f, 15.0f}) {
        SCOPED_TRACE(gap);
        timer.ScheduleNextStage(gap);
        EXPECT_FALSE(timer.CouldStartNextStage());
        EXPECT_TRUE(timer.CouldShowHint()) << "the hint waits no cooldown";
        clock->Advance(static_cast<std::int64_t>(gap) - 1);
        EXPECT_FALSE(timer.CouldStartNextStage());
        clock->Advance(1);
        EXPECT_TRUE(timer.CouldStartNextStage());
    }

    TutorialTimer slowHints(clock, dispatcher, nullptr, 5.0f);
    // The hint gate now lies 5 seconds ahead and the stage gate 10. The clock is not moved again,
    // so only the restart can open them.
    slowHints.ScheduleNextStage(10.0f);
    EXPECT_FALSE(slowHints.CouldShowHint());
    // The timer lives on the stack, so the shared pointer gets a deleter that does nothing; the
    // default one would delete an object that never came from new.
    TutorialTimerSaveHandler(std::shared_ptr<TutorialTimer>(&slowHints, [](auto*) {
    })).Restart(SaveSystem::RestartSettings{});
    EXPECT_TRUE(slowHints.CouldShowHint()) << "a new life starts with every gap over";
    EXPECT_TRUE(slowHints.CouldStartNextStage());
}

}  // namespace
}  // namespace Tutorial
