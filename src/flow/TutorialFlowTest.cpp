#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ads/banner/BannerPolicy.h"
#include "core/guards/Guard.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "frame/UpdateDispatcher.h"
#include "minigames/hub/UpdateVideoButtonTutorialHandler.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/tasks/TasksQueue.h"
#include "shell/tutorial/ITutorialHandler.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "store/offers/OfferTriggerHandlers.h"
#include "tutorial/handlers/TutorialHandlers.h"
#include "tutorial/stages/TutorialProgress.h"
#include "tutorial/stages/TutorialTask.h"
#include "tutorial/testing/LessonStage.h"
#include "util/localization/TranslationTable.h"

namespace ProjectUtils {
namespace {

// The scripted tutorial in the window, from a new life with the tutorial on.
class TutorialFlowTest : public Testing::NewLifeTest {
protected:
    static constexpr std::string_view Bar = "Canvas/MainView/Bottom/BottomNavigation/";

    engine::GameObject* Overlay() { return Game->Find("Canvas/TutorialLayer"); }
    engine::GameObject* Bottom(std::string_view button) {
        return Game->Find(std::string(Bar) + std::string(button));
    }
    void Report(std::string_view location) {
        Resolve<GameTasks::TasksQueue>()->StartNextTask(location);
        Game->Tick(3);
    }
};

// A new life that walks the main road from its start.
class TutorialRoadFlowTest : public TutorialFlowTest {
protected:
    void BeforeStart() override { Game->WalksMainRoad = true; }
};

// The first entry of a new life with the tutorial on starts the main road at its first lesson; the
// main part is not over, and what waits for its end reads so.
TEST_F(TutorialRoadFlowTest, TheFirstEntryStartsTheMainRoadAtItsFirstLesson) {
    ASSERT_NE(Overlay(), nullptr);
    auto queue = Resolve<GameTasks::TasksQueue>();
    bool queued = false;
    for (const auto& task : *queue) {
        queued = queued || dynamic_cast<Tutorial::TutorialTask*>(task.get()) != nullptr;
    }
    EXPECT_TRUE(queued);
    Game->Tick(3);
    EXPECT_TRUE(Overlay()->IsActiveSelf());
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsRunning("AccommodationIntro"));
    EXPECT_FALSE(Resolve<Tutorial::ITutorialProgress>()->IsPassed(Tutorial::ITutorialProgress::MainPartEnd));
    EXPECT_FALSE(Resolve<Tutorial::TutorialProgress>()->IsMainTutorCompleted());
}

// A stage leads the player to one control: the message, then only that control takes a tap.
TEST_F(TutorialFlowTest, AStageLetsOnlyItsControlThroughAndEndsWithTheTap) {
    Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    Resolve<LocalizationUtils::TranslationTable>()->Add("Tutorial", "Lesson1", "Tap the food to eat.");
    Tutorial::Testing::AddLesson(Game->Game->GetContexts().Project(), *Bottom("Food"), "Lesson",
                                 "FoodButton");
    Game->Tick();
    Report("Main");
    ASSERT_TRUE(Overlay()->IsActiveSelf());
    EXPECT_TRUE(Game->Find("Canvas/TutorialLayer/Blackout")->IsActiveSelf());
    EXPECT_TRUE(Game->Find("Canvas/TutorialLayer/Pointer")->IsActiveSelf());
    engine::GameObject* message =
        Game->Find("Canvas/TutorialLayer/PopUpLayer/TutorialDialogPanel/Bubble/Message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetComponent<engine::widgets::Text>()->GetText(), "Tap the food to eat.");

    auto layers = Resolve<GameView::LayersManager>();
    Game->Tap(std::string(Bar) + "Job");
    Game->Tick(30);
    EXPECT_FALSE(layers->GetCurrentLayer().has_value()) << "the overlay swallows the tap";

    Game->Tap("Canvas/TutorialLayer/PopUpLayer/TutorialDialogPanel/Bubble/Continue");
    Game->Tick(3);
    Game->Tap(std::string(Bar) + "Job");
    Game->Tick(30);
    EXPECT_FALSE(layers->GetCurrentLayer().has_value()) << "only the awaited control takes a tap";

    Game->Tap(std::string(Bar) + "Food");
    Game->Tick(30);
    EXPECT_TRUE(layers->GetCurrentLayer().has_value()) << "the tap reached the food button";
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("Lesson"));
    EXPECT_FALSE(Overlay()->IsActiveSelf());
    EXPECT_FALSE(Resolve<GameTasks::TasksQueue>()->IsRunning());
}

// The main screen's own location reports start a listed stage: the player meets it in the window.
TEST_F(TutorialFlowTest, TheMainScreenStartsAStageOfItsLocation) {
    Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    Tutorial::Testing::AddLesson(Game->Game->GetContexts().Project(), *Bottom("Food"), "Lesson", "FoodButton",
                                 Tutorial::PointerLocation::Up, {"Main"});
    // The next change the screens show (the game starts paused) is when the main screen asks.
    Resolve<ProjectUtils::UpdateDispatcher>()->Post();
    Game->Tick(3);
    ASSERT_TRUE(Overlay()->IsActiveSelf());
    Game->Tap("Canvas/TutorialLayer/PopUpLayer/TutorialDialogPanel/Bubble/Continue");
    Game->Tick(3);
    Game->Tap(std::string(Bar) + "Food");
    Game->Tick(30);
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("Lesson"));
    EXPECT_TRUE(Resolve<GameView::LayersManager>()->GetCurrentLayer().has_value());
}

// The tutorial's texts join the others without a second of one name (the table refuses that at
// start-up); its guards answer for the features it introduces, "Business" and "Vizorado" too.
TEST_F(TutorialRoadFlowTest, TheTutorialsGuardsAndTextsStandInTheRegistries) {
    di::Container& project = Game->Game->GetContexts().Project();
    std::vector<std::string> names;
    for (const auto& info : project.ResolveAll<GameView::IGuardUnlockInfo>()) {
        names.push_back(info->Name());
    }
    for (const char* tag : {"Marital", "Transport", "Bank", "Vizorado", "Goals", "EndlessFortune", "Food",
                            "Clothes", "Job", "Education", "Pets", "FriendshipTree", "Business"}) {
        EXPECT_EQ(std::count(names.begin(), names.end(), tag), 1) << tag;
    }
    auto texts = Resolve<GameView::GuardUnlockInfo>();
    EXPECT_EQ(texts->GetUnlockDescription("Job"), "Opens once you have a place to live");
    EXPECT_NE(texts->GetUnlockDescription("Business")->find("Businesses open when you become"),
              std::string::npos);
    auto guard = Resolve<GameCore::Guard>();
    for (const char* tag : {"Food", "Job", "Business", "Vizorado", "Bank"}) {
        EXPECT_FALSE(guard->IsAvailable(tag)) << tag << " in a new life";
    }
    EXPECT_TRUE(guard->IsAvailable("Accommodation"));
    Resolve<Tutorial::TutorialProgress>()->MarkStageAsPassed("FoodIntro");
    EXPECT_TRUE(guard->IsAvailable("Food"));
}

// The features hear the tutorial in the order the game binds them.
TEST_F(TutorialFlowTest, TheTutorialsHandlersAreCalledInBindingOrder) {
    std::vector<std::type_index> kinds;
    for (const auto& handler : Game->Game->GetContexts().Project().ResolveAll<Tutorial::ITutorialHandler>()) {
        kinds.emplace_back(typeid(*handler));
    }
    EXPECT_EQ(kinds, (std::vector<std::type_index>{
                         typeid(MiniGames::UpdateVideoButtonTutorialHandler),
                         typeid(Tutorial::DialogTutorialHandler), typeid(Tutorial::AppsFlyerTutorialReporter),
                         typeid(Tutorial::TutorialCompletionHandler), typeid(Ads::BannerTutorialHandler),
                         typeid(OffersSystem::OffersTriggerTutorialHandler)}));
}

}  // namespace
}  // namespace ProjectUtils
