/*
 * Plays the game scene headless, from a new life onward, to check that the shell services work on
 * the real scene objects. Services are resolved from the running game and driven directly or by
 * taps, and the outcome is read back from the object tree by path. Layers and dialogs finish their
 * changes over several frames, so the tests tick between an action and what depends on it. State
 * that a service changes at once is checked before those ticks.
 */
#include <gtest/gtest.h>

#include "core/IDialogManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "flow/testing/NewLifeTest.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/standard/ConfirmDialog.h"
#include "shell/dialogs/standard/DialogText.h"
#include "shell/dialogs/standard/InfoDialog.h"
#include "shell/dialogs/standard/StandardDialogManager.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/scene/layers/LayersManager.h"
#include "shell/scene/loading/ILoadIndicator.h"
#include "shell/tasks/TaskDialogManager.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueue.h"

namespace GameView {
namespace {

void FullScreenLayer(engine::GameObject& root) {
    root.GetRectTransform().SetAnchorMin({0.0f, 0.0f});
    root.GetRectTransform().SetAnchorMax({1.0f, 1.0f});
    root.GetRectTransform().SetSizeDelta({0.0f, 0.0f});
    root.AddComponent<engine::widgets::Image>();
}

// The game scene's dialog overlay.
constexpr const char* DialogOverlay = "Canvas/DialogLayer/PopUpLayer/";

// The whole game: a new life started from the new-game scene goes on in the game scene.
class GameSceneFlowTest : public ProjectUtils::Testing::NewLifeTest {
protected:
    // Gives a marker text for an absent object, so a dialog that did not open fails the comparison
    // with a readable message instead of a null access. An object that is found must carry a Text.
    std::string DialogText(const std::string& path) {
        engine::GameObject* object = Game->Find(DialogOverlay + path);
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }
};

TEST_F(GameSceneFlowTest, TheGameSceneOpensWithItsLayersAndItsServicesAttached) {
    for (const char* path : {"Canvas/MainView", "Canvas/Layers", "Canvas/GameOverLayer/PopUpLayer",
                             "Canvas/DialogLayer/PopUpLayer", "Canvas/HintsLayer/PopUpHint",
                             "Canvas/AnimationLayer", "Canvas/TutorialLayer", "Canvas/LoadIndicator"}) {
        EXPECT_NE(Game->Find(path), nullptr) << path;
    }
    // Being found by path is not enough for the main view: it must also be active along with its
    // parents.
    EXPECT_TRUE(Game->Find("Canvas/MainView")->IsActiveInHierarchy());
    EXPECT_NE(Resolve<PopUpHintManager>()->GetHint(), nullptr);

    // The load indicator counts its requests over the scene's overlay.
    auto indicator = Resolve<ILoadIndicator>();
    // Two shows and one hide leave one request, so the overlay stays; the second hide brings the
    // count to zero and it goes.
    indicator->Show(false);
    indicator->Show(false);
    indicator->Hide();
    EXPECT_TRUE(Game->Find("Canvas/LoadIndicator")->IsActiveSelf());
    indicator->Hide();
    EXPECT_FALSE(Game->Find("Canvas/LoadIndicator")->IsActiveSelf());
}

TEST_F(GameSceneFlowTest, AHintBesideAControlHidesWhenADialogOpens) {
    auto hints = Resolve<PopUpHintManager>();
    engine::GameObject* control = Game->Find("Canvas/MainView/Content");
    hints->Show("GUI/JobUnlockGuardMsg", &control->GetRectTransform(), PopUpHintLocation::Center, true);
    Game->Tick(2);
    EXPECT_TRUE(hints->IsVisible());
    // The event is raised by hand with no dialog behind it, since the opening itself is what hides
    // the hint. No tick follows: the hint must be gone when the call returns.
    Resolve<DialogEventsDispatcher>()->OnOpen(nullptr, nullptr);
    EXPECT_FALSE(hints->IsVisible());
}

TEST_F(GameSceneFlowTest, ALayerOpensOverTheMainViewAndClosesBack) {
    // Registered before the layer is opened, so that the root made for it comes from this builder.
    Game->Engine().GetTemplates().Register("Prefabs/JobLayer", &FullScreenLayer);
    auto layers = Resolve<LayersManager>();
    layers->OpenLocation(GameLayer::Job);
    // The blocker is up as soon as the layer is asked for and down once the change is over, so it
    // has to be checked on both sides of the ticks.
    EXPECT_TRUE(Game->Find("Canvas/Layers/Blocker")->IsActiveSelf());
    Game->Tick(20);
    EXPECT_FALSE(Game->Find("Canvas/Layers/Blocker")->IsActiveSelf());
    EXPECT_FALSE(Game->Find("Canvas/MainView")->IsActiveSelf());
    EXPECT_TRUE(Game->Find("Canvas/Layers/JobLayer")->IsActiveSelf());
    layers->OpenMainLocation();
    Game->Tick(20);
    EXPECT_TRUE(Game->Find("Canvas/MainView")->IsActiveSelf());
    EXPECT_FALSE(Game->Find("Canvas/Layers/JobLayer")->IsActiveSelf());
}

TEST_F(GameSceneFlowTest, TheCoreOpensADialogByNameOnTheSceneAndItsButtonClosesIt) {
    auto manager = Resolve<DialogManager>();
    ASSERT_TRUE(manager->IsAvailable());
    // Opened through the core's interface but checked on the shell's manager, which shows that the
    // two are bound together.
    Resolve<IDialogManager>()->Open("Info");
    Game->Tick(20);
    ASSERT_NE(Game->Find(std::string(DialogOverlay) + "StandardInfoDialogPanel"), nullptr);
    EXPECT_TRUE(manager->IsOpened());
    Game->Tap(std::string(DialogOverlay) + "StandardInfoDialogPanel/Done");
    // The manager counts the dialog as closed right after the tap, while its panel is looked for
    // again only after more frames.
    EXPECT_FALSE(manager->IsOpened());
    Game->Tick(20);
    EXPECT_EQ(Game->Find(std::string(DialogOverlay) + "StandardInfoDialogPanel"), nullptr);
}

TEST_F(GameSceneFlowTest, AnInformationAndAConfirmationShowTheirTextsAndAnswerThroughTheirButtons) {
    int read = 0;
    // The arguments left empty fall back to the standard wording, which is where "Attention" and
    // "OK" below come from.
    Resolve<StandardDialogManager>()->Info(InfoDialog::Default, {}, "A new month.", {}, [&] { ++read; });
    Game->Tick(20);
    EXPECT_EQ(DialogText("StandardInfoDialogPanel/Title"), "Attention");
    EXPECT_EQ(DialogText("StandardInfoDialogPanel/Message"), "A new month.");
    EXPECT_EQ(DialogText("StandardInfoDialogPanel/Done/Label"), "OK");
    Game->Tap(std::string(DialogOverlay) + "StandardInfoDialogPanel/Done");
    EXPECT_EQ(read, 1);
    // Lets the closed information dialog finish before the confirmation is opened on the same
    // overlay.
    Game->Tick(20);

    int confirmed = 0;
    Resolve<StandardDialogManager>()->Confirm(ConfirmDialog::Default, {}, "Sell the house?", {}, {},
                                              StandardDialogManager::Action([&] { ++confirmed; }));
    Game->Tick(20);
    EXPECT_EQ(DialogText("StandardConfirmDialogPanel/Title"), "Are you sure?");
    EXPECT_EQ(DialogText("StandardConfirmDialogPanel/Message"), "Sell the house?");
    Game->Tap(std::string(DialogOverlay) + "StandardConfirmDialogPanel/Confirm");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(GameSceneFlowTest, TaskDialogsOpenOneAfterTheOtherAsLocationsAreReported) {
    auto tasks = Resolve<GameTasks::TaskDialogManager>();
    auto queue = Resolve<GameTasks::TasksQueue>();
    // Both are asked for in a row, but the first takes the screen and the second stays in the
    // queue under its name.
    tasks->Open("Info");
    tasks->Open("Confirm");
    Game->Tick(20);
    EXPECT_NE(Game->Find(std::string(DialogOverlay) + "StandardInfoDialogPanel"), nullptr);
    EXPECT_TRUE(queue->HasDialogWithName("Confirm"));

    Game->Tap(std::string(DialogOverlay) + "StandardInfoDialogPanel/Done");
    // Reports the place the player is back at after closing a dialog; the queue then starts the
    // waiting confirmation.
    queue->StartNextTask(GameTasks::TasksLocation::MainOnCloseDialog);
    Game->Tick(30);
    EXPECT_EQ(Game->Find(std::string(DialogOverlay) + "StandardInfoDialogPanel"), nullptr);
    EXPECT_NE(Game->Find(std::string(DialogOverlay) + "StandardConfirmDialogPanel"), nullptr);
}

}  // namespace
}  // namespace GameView
