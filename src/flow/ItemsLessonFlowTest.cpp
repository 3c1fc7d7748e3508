/*
 * Runs a started game frame by frame and checks how the tutorial, the guards and the bottom bar
 * react as items are taken. The fixtures share the new-life setup and differ in what they do with
 * the tutorial: pass its first introductions at arrival, leave that until late in the test, or
 * switch it off. A test acts by a tap or by activating an item in the core, ticks so that the
 * screens can follow, then reads the widgets or the resolved services. In the lesson tests the
 * server clock has to be advanced as well, since ticking frames does not end a cooldown.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "core/guards/Guard.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/loop/Calendar.h"
#include "core/loop/Ticker.h"
#include "engine/GameObject.h"
#include "engine/PointerEvent.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Toggle.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/MainRoad.h"
#include "flow/testing/NewLifeTest.h"
#include "frame/save/SaveProcessor.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/tutorial/TargetsPool.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/hints/HintsController.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/items/ItemsTutorialController.h"
#include "tutorial/overlay/TutorialPointerBehaviour.h"
#include "tutorial/stages/TutorialProgress.h"
#include "tutorial/testing/LessonStage.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace ProjectUtils {
namespace {

// A lesson teaching the first food in the window of a new life, the mouse left alone.
class ItemsLessonFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view Bar = "Canvas/MainView/Bottom/BottomNavigation/";

    // Food cools down on the server clock before it is held.
    void BeforeStart() override {
        // The container gets the very object the fixture keeps, so the cooldowns see each
        // ServerTime->Advance a test makes.
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    void OnArrival() override { Testing::PassFirstIntros(Game->Game->GetContexts().Project()); }

    std::shared_ptr<Tutorial::ItemsTutorialController> Lesson() {
        return Resolve<Tutorial::ItemsTutorialController>();
    }
    // Null while the scene has no HintsController object; Pointed then reports no target.
    Tutorial::TutorialPointerBehaviour* Hand() {
        engine::GameObject* controller = Game->Find("Canvas/HintsLayer/HintsController");
        return controller ? controller->GetComponent<Tutorial::HintsControllerBehaviour>()->Pointer : nullptr;
    }
    // What the idle hand points at now, none while it is hidden.
    engine::RectTransform* Pointed() {
        Tutorial::TutorialPointerBehaviour* hand = Hand();
        // Activity is checked before the target is read, so a target left on a hidden hand does
        // not count as pointing.
        return hand && hand->GetGameObject().IsActiveInHierarchy() ? hand->GetTarget() : nullptr;
    }
    // The pool is asked anew at each call, because a cell's marker turns up after its list is
    // opened. Null means the pool has no pointer under that name.
    engine::RectTransform* Marked(std::string_view marker) {
        auto pointer = Resolve<Tutorial::TargetsPool>()->GetPointer(marker);
        return pointer ? pointer->Target : nullptr;
    }
    // A press and release on the middle of the rectangle, as the player's finger.
    void TapAt(const engine::RectTransform& rect) {
        // Corners 0 and 2 lie opposite each other, so their average is the centre: (100, 40) and
        // (180, 100) give a tap at (140, 70).
        auto corners = rect.GetWorldCorners();
        const float x = (corners[0].X + corners[2].X) / 2.0f;
        const float y = (corners[0].Y + corners[2].Y) / 2.0f;
        // Both events are pushed before the single tick, so no frame runs between the press and
        // the release.
        Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Game->Tick();
    }
    // Built with the fixture object, so it exists by the time BeforeStart binds it.
    std::shared_ptr<testing::FakeServerTime> ServerTime = std::make_shared<testing::FakeServerTime>();
    GameCore::GameDate Today() { return Resolve<GameCore::Calendar>()->GetCurrentDate(); }
    // Counts 60 frames to a second and drops the fraction: 1.5 gives 90 ticks, 0.5 gives 30, and
    // 0.01 gives none. The server clock is not advanced here.
    void Seconds(float seconds) { Game->Tick(static_cast<int>(seconds * 60.0f)); }
};

// The lesson ends when the item is held, not when it is tapped, so the tap and the end of the
// cooldown are checked as separate steps.
TEST_F(ItemsLessonFlowTest, ALessonStopsTheDaysPointsAtItsItemAndEndsWhenTheItemIsTaken) {
    Seconds(2.0f);
    ASSERT_FALSE(Resolve<GameView::Ticker>()->IsPaused());
    // Clothes1 qualifies before the lesson starts, which ties the refusal below to Food1 being
    // taught.
    EXPECT_TRUE(Lesson()->CouldBeActivated("Clothes1"));

    Lesson()->Start("Food1");
    EXPECT_TRUE(Resolve<GameView::Ticker>()->IsPaused());
    EXPECT_FALSE(Lesson()->CouldBeActivated("Clothes1")) << "another item waits while Food1 is taught";
    // Taken after the pause began, so the comparison 90 frames later shows whether a day slipped
    // through.
    const GameCore::GameDate stopped = Today();

    // The item hint waits no cooldown: at the next tick of the hints' clock the hand shows the section.
    Seconds(1.5f);
    ASSERT_NE(Marked("Food"), nullptr);
    EXPECT_EQ(Pointed(), Marked("Food"));
    EXPECT_EQ(Today(), stopped) << "no day passes while the item is taught";

    Game->Tap(std::string(Bar) + "Food");
    Seconds(0.5f);
    ASSERT_NE(Marked("Food1"), nullptr) << "the food list shows its cells";
    EXPECT_EQ(Pointed(), Marked("Food1")) << "then the hand shows the item";

    // The 30 frames after this tap leave the server clock where it was, so Food1 is still cooling
    // down and the lesson must keep its name.
    TapAt(*Marked("Food1"));
    Seconds(0.5f);
    EXPECT_EQ(Lesson()->ItemName(), "Food1") << "it cools down first";
    // Five seconds are enough for Food1's cooldown; the frames that follow let the game notice
    // that it ended.
    ServerTime->Advance(std::chrono::seconds(5));
    Seconds(0.5f);
    ASSERT_EQ(Lesson()->ItemName(), "") << "once held, the lesson is over";
    EXPECT_FALSE(Resolve<GameView::Ticker>()->IsPaused());
    auto progress = Resolve<Tutorial::TutorialProgress>();
    // Counts the stages checked below. Without it, a catalogue with no group for Food1 would skip
    // the inner loop and the test would pass having checked nothing.
    int groupStages = 0;
    for (const Tutorial::NewItemGroup& group : Tutorial::StagesCatalogue::NewItemGroups()) {
        if (group.ItemName() == "Food1") {
            for (const std::string& stage : group.GetAllStagesNames()) {
                ++groupStages;
                EXPECT_TRUE(progress->IsPassed(stage)) << stage;
            }
        }
    }
    EXPECT_GT(groupStages, 1);
    EXPECT_TRUE(Lesson()->CouldBeActivated("Clothes1"));
}

// The section-opened stages wait for their list: a list that shows tells its category.
TEST_F(ItemsLessonFlowTest, AListShownStartsTheStageWaitingAtItsCategory) {
    di::Container& project = Game->Game->GetContexts().Project();
    // The lesson is given the Clothes button as its object but "Food" as its category, so a tap on
    // the food button can start it only through the list that opens.
    Tutorial::Testing::AddLesson(project, *Game->Find(std::string(Bar) + "Clothes"), "ListLesson",
                                 "ClothesButton", Tutorial::PointerLocation::Up, {"Food"});
    Seconds(0.5f);
    engine::GameObject* overlay = Game->Find("Canvas/TutorialLayer");
    ASSERT_NE(overlay, nullptr);
    // Still hidden after 30 frames: adding the lesson does not start it, so the change after the
    // tap comes from the list.
    EXPECT_FALSE(overlay->IsActiveSelf());
    Game->Tap(std::string(Bar) + "Food");
    Seconds(0.5f);
    EXPECT_TRUE(overlay->IsActiveSelf()) << "the food list reported its category";
}

// Food1 is never taken here, so the lesson cannot end in the usual way. No tick separates Restart
// from the checks, so the pause and the item name must be cleared within that call.
TEST_F(ItemsLessonFlowTest, ANewLifeResumesTheDaysOfATaughtItem) {
    Lesson()->Start("Food1");
    ASSERT_TRUE(Resolve<GameView::Ticker>()->IsPaused());
    SaveSystem::RestartSettings settings;
    settings.ShowTutorial = true;
    settings.CharacterName = "Kim";
    Resolve<SaveSystem::SaveProcessor>()->Restart(settings);
    EXPECT_FALSE(Resolve<GameView::Ticker>()->IsPaused());
    EXPECT_EQ(Lesson()->ItemName(), "");
}

// Compares two questions about an item. CouldBeActivated wants every requirement met, while
// CouldBeActivatedAfterSpeedUp overlooks missing experience: AdditionalJob1.1 answers no and yes,
// Food1 at the start yes to both, and Food1 once held no to the second.
TEST_F(ItemsLessonFlowTest, OnlyExperienceMissingIsWhatASpeedUpCanMend) {
    auto items = Resolve<Tutorial::CoreItemsInfo>();
    EXPECT_TRUE(items->CouldBeActivatedAfterSpeedUp("AdditionalJob1.1"))
        << "it wants two months of work only";
    EXPECT_FALSE(items->CouldBeActivated("AdditionalJob1.1"));
    // An unknown name is answered with false instead of failing.
    EXPECT_FALSE(items->CouldBeActivated("NoSuchItem"));
    EXPECT_TRUE(items->CouldBeActivated("Food1"));
    EXPECT_TRUE(items->CouldBeActivatedAfterSpeedUp("Food1")) << "nothing but experience is missing: none";
    EXPECT_FALSE(items->IsActiveOrInProgress("Food1"));
    Lesson()->Start("Food1");
    Seconds(1.5f);
    Game->Tap(std::string(Bar) + "Food");
    // The list needs these frames to show its cells, since TapAt uses the rectangle marked Food1.
    Seconds(0.5f);
    TapAt(*Marked("Food1"));
    ServerTime->Advance(std::chrono::seconds(5));
    Seconds(0.5f);
    ASSERT_TRUE(items->IsActive("Food1"));
    EXPECT_TRUE(items->IsActiveOrInProgress("Food1"));
    EXPECT_FALSE(items->CouldBeActivatedAfterSpeedUp("Food1"))
        << "held: a requirement beside experience is unmet";
}

}  // namespace
}  // namespace ProjectUtils

namespace ProjectUtils {
namespace {

// The partner tabs of a new life: the spouse waits for the job that opens the family, lovers are
// open from the start.
class PartnerTabsFlowTest : public Testing::NewLifeTest {};

// The first introductions are left unpassed at arrival, which keeps the spouse tab locked. Passing
// them at the end opens it in the layer that is already on screen, without a job being taken.
TEST_F(PartnerTabsFlowTest, TheSpouseTabIsLockedUntilItsJobAndATapSaysWhy) {
    Resolve<GameView::LayersManager>()->OpenLocation(GameView::GameLayer::Marital);
    Game->Tick(30);
    engine::RectTransform* layer =
        Resolve<GameView::LayersManager>()->GetCreatedLayer(GameView::GameLayer::Marital);
    ASSERT_NE(layer, nullptr);
    engine::GameObject* tabs = layer->GetGameObject().FindChild("Tabs");
    ASSERT_NE(tabs, nullptr);
    // Children are read by position: 0 is the spouse tab and 1 the lovers tab.
    ASSERT_GE(tabs->GetChildCount(), 2);
    auto* spouse = tabs->GetChild(0)->GetComponent<engine::widgets::Toggle>();
    auto* lovers = tabs->GetChild(1)->GetComponent<engine::widgets::Toggle>();
    EXPECT_FALSE(spouse->GetInteractable());
    EXPECT_TRUE(lovers->GetInteractable());

    auto hints = Resolve<GameView::PopUpHintManager>();
    // The tap goes to screen coordinates because the toggle is not interactable; the press must
    // still bring up the explanation.
    auto corners = tabs->GetChild(0)->GetRectTransform().GetWorldCorners();
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float y = (corners[0].Y + corners[2].Y) / 2.0f;
    Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
    Game->Engine().PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
    Game->Tick(3);
    EXPECT_TRUE(hints->IsVisible()) << "the lock is explained";

    Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    Game->Tick(3);
    EXPECT_TRUE(spouse->GetInteractable()) << "the family's lesson passed opens it";
}

}  // namespace
}  // namespace ProjectUtils

namespace ProjectUtils {
namespace {

// Without the tutorial, the food list of a new life waits for the first job; the lock says so.
class FoodLockFlowTest : public Testing::NewLifeTest {};

// The lock must do two things at a tap: show the hint that names the job, and keep the food list
// from opening.
TEST_F(FoodLockFlowTest, TheFoodButtonWearsItsLockUntilTheFirstJobAndATapSaysWhy) {
    Testing::WithoutTutorial(Game->Game->GetContexts().Project());
    Game->Tick();
    const std::string food = "Canvas/MainView/Bottom/BottomNavigation/Food";
    engine::GameObject* lock = Game->Find(food + "/Lock");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->IsActiveSelf());
    Game->Tap(food);
    Game->Tick(3);
    ASSERT_TRUE(Resolve<GameView::PopUpHintManager>()->IsVisible());
    EXPECT_EQ(Game->Find("Canvas/HintsLayer/PopUpHint")
                  ->GetComponentInChildren<engine::widgets::Text>(true)
                  ->GetText(),
              "Food opens when you become Dishwasher");
    EXPECT_FALSE(Resolve<GameView::LayersManager>()->GetCurrentLayer().has_value());

    // The job is given through the core, and the ticks let the lock object found earlier be
    // hidden.
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.1");
    Game->Tick(3);
    EXPECT_FALSE(lock->IsActiveSelf()) << "the first job opens the food";
}

}  // namespace
}  // namespace ProjectUtils

namespace ProjectUtils {
namespace {

// The corner badges of the bottom bar's categories light only while their guards are open.
class CategoryBadgesFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view Bar = "Canvas/MainView/Bottom/BottomNavigation/";
    // False for a missing badge as well as for one hidden by itself or by a parent.
    bool BadgeShown(std::string_view category) {
        engine::GameObject* badge = Game->Find(std::string(Bar) + std::string(category) + "/Marker/Badge");
        return badge && badge->IsActiveInHierarchy();
    }
    // The same category name serves as the guard's name here and as the button's name in
    // BadgeShown.
    bool Open(std::string_view category) {
        return Resolve<GameCore::Guard>()->IsAvailable(std::string(category));
    }
    // Gives the item through the core, with no tap or list; three frames let the badges catch up.
    void Take(const char* item) {
        Resolve<GameCore::IItemsNameProcessor>()->Activate(item);
        Game->Tick(3);
    }
};

// A badge needs both an open guard and something asked of its category. Job shows the first
// condition missing, Accommodation the second, and Food loses its badge once Food2 meets what was
// asked.
TEST_F(CategoryBadgesFlowTest, ABadgeLightsOnceItsCategorysGuardOpens) {
    // Without the tutorial the categories follow the items and jobs alone.
    Testing::WithoutTutorial(Game->Game->GetContexts().Project());
    Game->Tick(3);
    // The first job could be taken at once, but the job list waits for a home.
    ASSERT_FALSE(Open("Job"));
    EXPECT_FALSE(BadgeShown("Job"));
    Take("Accommodation1");
    ASSERT_TRUE(Open("Job"));
    EXPECT_TRUE(BadgeShown("Job"));
    EXPECT_FALSE(BadgeShown("Accommodation")) << "open, and nothing asked of it";

    // The last job of the first level asks food, clothes, transport and education of the second;
    // it opens their lists, and their badges light with them.
    for (const char* category : {"Food", "Transport", "Clothes", "Education"}) {
        // Checked before Job1.6 is taken, so that the same loop afterwards shows what that job
        // changed.
        ASSERT_FALSE(Open(category)) << category;
        EXPECT_FALSE(BadgeShown(category)) << category;
    }
    Take("Job1.6");
    for (const char* category : {"Food", "Transport", "Clothes", "Education"}) {
        ASSERT_TRUE(Open(category)) << category;
        EXPECT_TRUE(BadgeShown(category)) << category;
    }
    Take("Food2");
    EXPECT_FALSE(BadgeShown("Food")) << "what was asked is held";
}

}  // namespace
}  // namespace ProjectUtils
