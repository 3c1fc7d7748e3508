/*
 * Plays the headless game from its start to the Core scene, then opens dialogs through the
 * managers and answers them by tapping their buttons. SetUp creates a new life through the same
 * screens a player uses, so each test begins on the game scene. Tests resolve services from the
 * project container, advance the game with ticks, and look for panels by their path under the
 * pop-up layer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/IDialogManager.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "frame/flow/testing/HeadlessGame.h"
#include "platform/testing/TempFolder.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/StandardDialogs.h"
#include "ui/tasks/TasksQueue.h"

namespace GameView {
namespace {

using ProjectUtils::Testing::HeadlessGame;

// The tests wrap this in std::string before appending a literal, as two character pointers cannot
// be added.
constexpr const char* Layer = "Canvas/DialogLayer/PopUpLayer/";

// The whole game: dialogs of a new life open on the game scene's dialog overlay.
class DialogsFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Game = std::make_unique<HeadlessGame>(Folder.Path());
        Game->Game->Start();
        // A failed assertion here skips the test body, so the tests can rely on the scene having
        // been reached.
        ASSERT_TRUE(Game->TickUntilScene("NewGameScene"));
        Game->Tick();
        Game->Tap("Canvas/Characters/Woman");
        Game->Type("Canvas/Panel/NameField", "Kim");
        Game->Tap("Canvas/Panel/StartButton");
        ASSERT_TRUE(Game->TickUntilScene("Core", 10));
        Game->Tick();
    }
    void TearDown() override {
        // The game is destroyed while console logging is still off, and before the temporary
        // folder it was given.
        Game.reset();
        engine::Log::SetConsoleEnabled(true);
    }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }
    std::string TextAt(const std::string& path) {
        engine::GameObject* object = Game->Find(Layer + path);
        return object ? object->GetComponent<engine::widgets::Text>()->GetText() : "<none>";
    }

    platform::testing::TempFolder Folder;
    std::unique_ptr<HeadlessGame> Game;
};

TEST_F(DialogsFlowTest, TheCoreOpensADialogByNameOnTheSceneAndItsButtonClosesIt) {
    auto manager = Resolve<DialogManager>();
    ASSERT_TRUE(manager->IsAvailable());
    Resolve<IDialogManager>()->Open("Info");
    Game->Tick(20);
    ASSERT_NE(Game->Find(std::string(Layer) + "StandardInfoDialogPanel"), nullptr);
    EXPECT_TRUE(manager->IsOpened());
    Game->Tap(std::string(Layer) + "StandardInfoDialogPanel/Done");
    // The manager reports closed straight after the tap, with no tick between; the panel gets 20
    // ticks to leave the scene.
    EXPECT_FALSE(manager->IsOpened());
    Game->Tick(20);
    EXPECT_EQ(Game->Find(std::string(Layer) + "StandardInfoDialogPanel"), nullptr);
}

TEST_F(DialogsFlowTest, AnInformationAndAConfirmationShowTheirTextsAndAnswerThroughTheirButtons) {
    int read = 0;
    Resolve<StandardDialogManager>()->Info(InfoDialog::Default, {}, "A new month.", {}, [&] { ++read; });
    Game->Tick(20);
    // The call passed neither "Attention" nor "OK"; the dialog shows them when only a message is
    // given.
    EXPECT_EQ(TextAt("StandardInfoDialogPanel/Title"), "Attention");
    EXPECT_EQ(TextAt("StandardInfoDialogPanel/Message"), "A new month.");
    EXPECT_EQ(TextAt("StandardInfoDialogPanel/Done/Label"), "OK");
    Game->Tap(std::string(Layer) + "StandardInfoDialogPanel/Done");
    EXPECT_EQ(read, 1);
    Game->Tick(20);

    int confirmed = 0;
    Resolve<StandardDialogManager>()->Confirm(ConfirmDialog::Default, {}, "Sell the house?", {}, {},
                                              StandardDialogManager::Action([&] { ++confirmed; }));
    Game->Tick(20);
    EXPECT_EQ(TextAt("StandardConfirmDialogPanel/Title"), "Are you sure?");
    EXPECT_EQ(TextAt("StandardConfirmDialogPanel/Message"), "Sell the house?");
    Game->Tap(std::string(Layer) + "StandardConfirmDialogPanel/Confirm");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(DialogsFlowTest, TaskDialogsOpenOneAfterTheOtherAsLocationsAreReported) {
    auto tasks = Resolve<TaskDialogManager>();
    auto queue = Resolve<GameTasks::TasksQueue>();
    tasks->Open("Info");
    tasks->Open("Confirm");
    Game->Tick(20);
    EXPECT_NE(Game->Find(std::string(Layer) + "StandardInfoDialogPanel"), nullptr);
    // The second dialog waits in the queue while the first is on screen.
    EXPECT_TRUE(queue->HasDialogWithName("Confirm"));

    Game->Tap(std::string(Layer) + "StandardInfoDialogPanel/Done");
    // The test reports the location itself; the 30 ticks then cover both the first panel leaving
    // and the second appearing.
    queue->StartNextTask(GameTasks::TasksLocation::MainOnCloseDialog);
    Game->Tick(30);
    EXPECT_EQ(Game->Find(std::string(Layer) + "StandardInfoDialogPanel"), nullptr);
    EXPECT_NE(Game->Find(std::string(Layer) + "StandardConfirmDialogPanel"), nullptr);
}

}  // namespace
}  // namespace GameView
