#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/IItemsNameProcessor.h"
#include "core/money/Balance.h"
#include "economy/layer/BusinessLayer.h"
#include "economy/model/BusinessManager.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/UpdateDispatcher.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/tasks/TasksQueue.h"
#include "shell/tutorial/TargetsPool.h"
#include "tutorial/catalogue/MainRoadScripts.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/controls/TutorialControls.h"
#include "tutorial/dialogs/DialogPerformer.h"
#include "tutorial/overlay/TutorialLayer.h"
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
    // The layer opens on the next business for sale, which leaves the first cell scrolled out of
    // view behind the header, where the overlay lets no drag bring it back.
    Player->OpenLayerObject()->GetComponentInChildren<BusinessSystem::UI::BusinessInitializer>()->FocusOnItem(
        "business_1");
    Game->Tick(Testing::PlayerDriver::SettleFrames);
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
