#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/experience/Experience.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/Inventory.h"
#include "core/loop/Ticker.h"
#include "core/money/Balance.h"
#include "economy/layer/BusinessLayer.h"
#include "economy/model/BusinessManager.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/UpdateDispatcher.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "rewards/bonuses/buttons/DailyBonusBehaviour.h"
#include "rewards/seams/IMainTutorialGuard.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/tasks/TasksQueue.h"
#include "shell/tutorial/TargetsPool.h"
#include "tutorial/catalogue/MainRoadScripts.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/controls/TutorialControls.h"
#include "tutorial/dialogs/DialogPerformer.h"
#include "tutorial/items/ItemsTutorialController.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "tutorial/overlay/TutorialPointerBehaviour.h"
#include "tutorial/stages/TutorialProgress.h"
#include "tutorial/stages/TutorialStarter.h"
#include "util/time/IServerTime.h"

namespace ProjectUtils {
namespace {

// The main road's lessons on the real screens of a new life, played through pointer events: the
// hand's control is tapped where it stands, the messages are read and continued.
class MainRoadFlowTest : public Testing::NewLifeTest {
protected:
    void BeforeStart() override {
        Game->Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
    }
    void SetUp() override {
        NewLifeTest::SetUp();
        Player = std::make_unique<Testing::PlayerDriver>(*Game);
    }
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    di::Container& Project() { return Game->Game->GetContexts().Project(); }
    // The road passed but for the stages of those names, which come as their turn does.
    void List(const std::vector<std::string>& names) {
        auto progress = Resolve<Tutorial::TutorialProgress>();
        progress->Reset();
        for (const auto& [stage, script] : Tutorial::MainRoadScripts::Factories()) {
            if (std::find(names.begin(), names.end(), stage) == names.end()) {
                progress->MarkStageAsPassed(stage);
            }
        }
    }
    engine::GameObject* Overlay() { return Game->Find("Canvas/TutorialLayer"); }
    // The text of the lesson's message shown now; empty without one.
    std::string Message() {
        engine::GameObject* dialog = Resolve<Tutorial::DialogPerformer>()->GetDialog();
        if (!dialog || !dialog->IsActiveInHierarchy()) {
            return "";
        }
        return dialog->Find("Bubble/Message")->GetComponent<engine::widgets::Text>()->GetText();
    }
    void Continue() {
        engine::GameObject* dialog = Resolve<Tutorial::DialogPerformer>()->GetDialog();
        ASSERT_NE(dialog, nullptr);
        engine::GameObject* control = dialog->Find("Bubble/Continue");
        Player->Tap(control ? *control : *dialog->Find("Bubble/Close"));
        Game->Tick(3);
    }
    // The player's tap on the control the marker names now, where it stands on the screen.
    bool TapMarked(std::string_view marker) {
        engine::widgets::Selectable* control =
            Resolve<Tutorial::TargetsPool>()->GetInteractableTarget(marker);
        if (!control) {
            return false;
        }
        Player->Tap(control->GetGameObject());
        Game->Tick(Testing::PlayerDriver::SettleFrames);
        return true;
    }
    void Seconds(float seconds) { Game->Tick(static_cast<int>(seconds * 60.0f) + 1); }

    std::shared_ptr<Testing::SteppedServerTime> ServerTime = std::make_shared<Testing::SteppedServerTime>();
    std::unique_ptr<Testing::PlayerDriver> Player;
};

// The machine's lesson starts as its screen shows and counts the taps that reach the machine.
TEST_F(MainRoadFlowTest, TheMoneyMachinesLessonPlaysOnItsScreen) {
    List({"Vizorado"});
    Resolve<Tutorial::TutorialProgress>()->MarkStageAsPassed("VizoradoIntro");
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.3");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    Player->Tap(*Game->Find("Canvas/MainView/Content/VizoradoButton"));
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Vizorado);
    ASSERT_TRUE(Overlay()->IsActiveSelf()) << "the screen reported its location";
    EXPECT_EQ(Message(), "This is the money machine. Tap it to make coins!");
    Continue();
    auto energy = Resolve<Vizorado::VizoradoEnergy>();
    const auto full = energy->GetCurrentEnergy();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(TapMarked("Tap")) << i;
    }
    EXPECT_EQ(energy->GetCurrentEnergy(), full - 5) << "every tap reached the machine";
    EXPECT_EQ(Message(), "Nice! Now upgrade the machine so that every tap brings in more.");
    Continue();
    ASSERT_TRUE(TapMarked("Upgrade"));
    Resolve<GameView::DialogManager>()->Close();
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(TapMarked("Tap")) << i;
    }
    EXPECT_EQ(energy->GetCurrentEnergy(), full - 8);
    EXPECT_EQ(Message(), "Excellent! Come back whenever its energy has refilled.");
    Continue();
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("Vizorado"));
    EXPECT_FALSE(Overlay()->IsActiveSelf());
    EXPECT_FALSE(Resolve<GameTasks::TasksQueue>()->IsRunning());
}

// The first business's lessons find the business button, the cell's parts and the panels'
// buttons by their markers; the upgrade is the panel's own.
TEST_F(MainRoadFlowTest, TheFirstBusinessLessonsPlayOnTheBusinessLayer) {
    List({"BusinessCollect", "BusinessUpgrade"});
    Resolve<GameCore::IItemsNameProcessor>()->Activate("AdditionalJob1.2");
    Resolve<GameCore::Balance>()->Add(BigNumber(1'000'000'000.0));
    auto controller = Resolve<Tutorial::BusinessTutorialController>();
    controller->GetBusiness(0)->TryToBuyBusiness();
    ASSERT_TRUE(controller->IsBusinessBoughtAndCollectable(0));
    Resolve<UpdateDispatcher>()->Post();
    Game->Tick(3);
    ASSERT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsRunning("BusinessCollect"));

    ASSERT_TRUE(TapMarked("Businesses")) << "the hand is on the business button first";
    ASSERT_EQ(Resolve<GameView::LayersManager>()->GetCurrentLayer(), GameView::GameLayer::Business);
    // The layer opens on the next business for sale; the lesson brings the first one into view
    // below the header, where its collect button can be seen and tapped.
    Game->Tick(Testing::PlayerDriver::SettleFrames);
    {
        engine::widgets::Selectable* collect =
            Resolve<Tutorial::TargetsPool>()->GetInteractableTarget("business_1.Collect");
        ASSERT_NE(collect, nullptr);
        engine::GameObject* header = Player->OpenLayerObject()->Find("Header");
        if (header != nullptr) {
            EXPECT_LT(collect->GetGameObject().GetRectTransform().GetWorldCorners()[2].Y,
                      header->GetRectTransform().GetWorldCorners()[0].Y)
                << "the collect button stands below the header";
        }
    }
    EXPECT_EQ(Message(), "This is your first business. It earns money in runs.");
    Continue();
    EXPECT_EQ(Message(), "Tap the bar to start a run. When it fills up, the income is yours.");
    Continue();
    ASSERT_TRUE(TapMarked("business_1.Collect"));
    Seconds(0.3f);
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("BusinessCollect"));
    Continue();
    Continue();
    ASSERT_TRUE(TapMarked("business_1.Manager"));
    Seconds(1.1f);
    EXPECT_EQ(Message(), "Hire a manager once you can afford one. Now let's close this window.");
    Continue();
    ASSERT_TRUE(TapMarked("Close")) << "the manager panel's";
    EXPECT_EQ(Player->TopDialog(), nullptr);

    // The upgrade follows in the same run, the layer already open.
    ASSERT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsRunning("BusinessUpgrade"));
    EXPECT_EQ(Message(), "An upgraded business earns more. Let's try it!");
    Continue();
    ASSERT_TRUE(TapMarked("business_1.Upgrade"));
    Seconds(1.1f);
    Continue();
    ASSERT_TRUE(TapMarked("BusinessUpgrade"));
    EXPECT_TRUE(controller->IsBusinessUpgraded(0));
    ASSERT_TRUE(TapMarked("Close")) << "the upgrade panel's";
    Seconds(1.5f);
    EXPECT_TRUE(Resolve<Tutorial::TutorialProgress>()->IsPassed("BusinessUpgrade"));
    ASSERT_TRUE(TapMarked("Close")) << "the layer's way back";
    EXPECT_FALSE(Resolve<GameView::LayersManager>()->GetCurrentLayer().has_value());
    EXPECT_FALSE(Overlay()->IsActiveSelf());
    EXPECT_FALSE(Resolve<GameTasks::TasksQueue>()->IsRunning());
}

}  // namespace
}  // namespace ProjectUtils

namespace ProjectUtils {
namespace {

// A new player follows the whole main road from the window: every message read, every control the
// hand points at tapped, the days let run between the lessons.
class MainRoadWalkFlowTest : public MainRoadFlowTest {
protected:
    void BeforeStart() override {
        MainRoadFlowTest::BeforeStart();
        Game->WalksMainRoad = true;
    }
    static constexpr int IdleSteps = 40;
    int IdleFor = 0;

    // One step of the player: the lesson's message, its hand, a dialog of the game, or a while of
    // play. The name of the stage running, if any.
    std::string Step() {
        auto progress = Resolve<Tutorial::TutorialProgress>();
        const std::string running = progress->RunningStage().value_or("");
        engine::GameObject* dialog = Resolve<Tutorial::DialogPerformer>()->GetDialog();
        if (!running.empty() && dialog && dialog->IsActiveInHierarchy()) {
            engine::GameObject* control = dialog->Find("Bubble/Continue");
            if (!control || !control->IsActiveInHierarchy()) {
                control = dialog->Find("Bubble/Close");
            }
            if (control && control->IsActiveInHierarchy()) {
                Player->Tap(*control);
                Game->Tick(3);
                return running;
            }
        }
        Tutorial::TutorialPointerBehaviour* pointer =
            Resolve<Tutorial::TutorialLayer>()->GetPointerBehaviour();
        if (!running.empty() && pointer && pointer->GetGameObject().IsActiveInHierarchy() &&
            pointer->GetTarget()) {
            Player->Tap(pointer->GetTarget()->GetGameObject());
            Game->Tick(Testing::PlayerDriver::SettleFrames);
            return running;
        }
        if (running.empty() && Player->TopDialog()) {
            Player->AnswerDialogs(&Testing::PlayerDriver::CloseAnswer, 1);
            return running;
        }
        // Between the lessons the player goes back to the main view, where the road goes on.
        if (running.empty() && Resolve<GameView::LayersManager>()->GetCurrentLayer().has_value()) {
            Player->CloseLayer();
            return running;
        }
        // The side job whose experience the next job asks, which no lesson shows, is the player's
        // own idea once its job is held and the road has waited a while: taken from the job list.
        IdleFor = running.empty() ? IdleFor + 1 : 0;
        if (IdleFor >= IdleSteps) {
            auto inventory = Resolve<GameCore::Inventory>();
            for (int level = 1; level <= 5; ++level) {
                const std::string side = "AdditionalJob1." + std::to_string(level);
                if (inventory->HasItem("Job1." + std::to_string(level)) && !inventory->HasItem(side) &&
                    Resolve<GameCore::Experience>()->GetPeriods(side) == 0) {
                    IdleFor = 0;
                    EXPECT_TRUE(Player->OpenLayer("Job"));
                    EXPECT_TRUE(Player->TapTake(side)) << side;
                    Player->AnswerDialogs(&Testing::PlayerDriver::CloseAnswer);
                    Player->CloseLayer();
                    return running;
                }
            }
        }
        // The lessons' gaps run on the device's clock.
        Game->LocalClock->Advance(1);
        Player->Play(0.5, 0.25f, ServerTime.get());
        return running;
    }
};

TEST_F(MainRoadWalkFlowTest, ANewPlayerWalksTheMainRoadFromTheFirstHomeToItsEnd) {
    const std::string foodLock = "Canvas/MainView/Bottom/BottomNavigation/Food/Lock";
    ASSERT_NE(Game->Find(foodLock), nullptr);
    EXPECT_TRUE(Game->Find(foodLock)->IsActiveSelf()) << "the food waits for its lesson";

    auto* daily = Game->Find("Canvas/MainView/Content")
                      ->GetComponentInChildren<TimedBonusSystem::DailyBonusBehaviour>(true);
    ASSERT_NE(daily, nullptr);
    EXPECT_FALSE(daily->Holder->IsActiveInHierarchy()) << "the bonuses wait for the end of the main part";

    std::vector<std::string> met;
    auto progress = Resolve<Tutorial::TutorialProgress>();
    auto items = Resolve<Tutorial::ItemsTutorialController>();
    auto ticker = Resolve<GameView::Ticker>();
    int taught = 0;
    for (int step = 0; step < 3000 && !progress->IsPassed("MainPartEnd"); ++step) {
        const std::string running = Step();
        if (!running.empty() && (met.empty() || met.back() != running)) {
            met.push_back(running);
        }
        if (!items->ItemName().empty()) {
            ++taught;
            EXPECT_TRUE(ticker->IsPaused())
                << "the days stand still while " << items->ItemName() << " is taught";
        }
        ASSERT_EQ(Player->TopDialog(Testing::PlayerDriver::GameOverDialogs), nullptr)
            << "the life ended on the road";
    }
    std::string order;
    for (const std::string& stage : met) {
        order += stage + " ";
    }
    EXPECT_TRUE(progress->IsPassed("MainPartEnd")) << order;
    // Every stage of the road, each once, the first home first and the end of the main part last.
    std::vector<std::string> road;
    for (const Tutorial::StageDefinition& definition : Tutorial::StagesCatalogue::Stages()) {
        if (Tutorial::MainRoadScripts::Factories().contains(definition.Name)) {
            road.push_back(definition.Name);
        }
    }
    std::vector<std::string> metOnRoad;
    std::copy_if(met.begin(), met.end(), std::back_inserter(metOnRoad), [](const std::string& stage) {
        return Tutorial::MainRoadScripts::Factories().contains(stage);
    });
    ASSERT_FALSE(metOnRoad.empty());
    EXPECT_EQ(metOnRoad.front(), "AccommodationIntro") << order;
    EXPECT_EQ(metOnRoad.back(), "MainPartEnd") << order;
    std::sort(metOnRoad.begin(), metOnRoad.end());
    std::sort(road.begin(), road.end());
    EXPECT_EQ(metOnRoad, road) << order;
    EXPECT_GT(taught, 0);
    EXPECT_FALSE(Game->Find(foodLock)->IsActiveSelf());
    EXPECT_FALSE(Overlay()->IsActiveSelf());
    EXPECT_FALSE(Resolve<GameTasks::TasksQueue>()->IsRunning());
    EXPECT_TRUE(progress->IsMainTutorCompleted());
    EXPECT_TRUE(Resolve<RewardSystem::IMainTutorialGuard>()->IsCompleted()) << "the gate the end opens";
    Game->Tick(3);
    EXPECT_TRUE(daily->Holder->IsActiveInHierarchy()) << "and the bonuses with it";
}

}  // namespace
}  // namespace ProjectUtils
