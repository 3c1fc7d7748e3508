/*
 * Runs dialog tasks through a real queue and dialog manager in a test game. The cases cover a
 * second dialog waiting for the first to close, completion that depends on every dialog being
 * closed, and a derived task using its hooks. Panels are looked up by path, so a null result means
 * the dialog is not on the screen.
 */
#include "shell/tasks/DialogTask.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/testing/LogCapture.h"
#include "shell/tasks/TaskDialogManager.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueuePresentOnDialogCloseBehaviour.h"
#include "shell/tasks/testing/TaskDialogGame.h"

namespace GameView {
namespace {

constexpr const char* ConfirmPanel = "Screen/DialogLayer/StandardConfirmDialogPanel";
constexpr const char* InfoPanel = "Screen/DialogLayer/StandardInfoDialogPanel";

class DialogTaskTest : public ::testing::Test {
protected:
    // Moves game time on by 0.45 seconds, for dialog changes to finish before the next check.
    void Settle() { game.TickSeconds(0.45f); }

    platform::testing::LogCapture log;
    Testing::TaskDialogGame game;
};

TEST_F(DialogTaskTest, ATaskDialogWaitsForTheOpenTaskDialogToClose) {
    engine::GameObject* screen = game.Screen->CreateChild("Presenter");
    // Kept off until the location and the dependencies are set, so the component is first
    // activated fully configured.
    screen->SetActive(false);
    auto* onClose = screen->AddComponent<GameTasks::TasksQueuePresentOnDialogCloseBehaviour>();
    onClose->SetLocation("MainOnCloseDialog");
    onClose->Init(di::Optional<GameTasks::TasksQueue>(game.Queue),
                  di::Optional<DialogEventsDispatcher>(game.Container.Resolve<DialogEventsDispatcher>()));
    screen->SetActive(true);

    auto tasks = game.Container.Resolve<GameTasks::TaskDialogManager>();
    tasks->Open("Info");
    EXPECT_NE(game.Find(InfoPanel), nullptr);  // the queue was idle: at once
    tasks->Open("Confirm");
    // Info is still open, so Confirm is queued instead of shown.
    EXPECT_TRUE(game.Queue->HasDialogWithName("Confirm"));
    Settle();
    EXPECT_EQ(game.Find(ConfirmPanel), nullptr);

    game.Tap(std::string(InfoPanel) + "/Done");
    // Closing Info makes the presenter start the next task: Confirm has left the queue's waiting
    // tasks but counts as running.
    EXPECT_FALSE(game.Queue->HasDialogWithName("Confirm"));
    EXPECT_TRUE(game.Queue->IsRunning());
    Settle();
    EXPECT_EQ(game.Find(InfoPanel), nullptr);
    EXPECT_NE(game.Find(ConfirmPanel), nullptr);
}

TEST_F(DialogTaskTest, ADialogTaskKeepsTheQueueRunningUntilEveryDialogIsClosed) {
    game.Manager->Open("Info");
    // The unknown name makes Open yield nothing, which separates the task's completion from any
    // dialog of its own.
    game.Queue->AddTask(std::make_shared<GameTasks::DialogTask>(game.Manager, "NoSuchDialog", 0));
    game.Queue->StartNextTask(GameTasks::TasksLocation::Main);
    EXPECT_TRUE(game.Queue->IsRunning());  // it opened nothing, but a dialog is open
    Settle();
    game.Manager->Close();
    // Info was the last open dialog, so the task completes although it never opened one.
    EXPECT_FALSE(game.Queue->IsRunning());

    game.Queue->AddTask(std::make_shared<GameTasks::DialogTask>(game.Manager, "NoSuchDialog", 0));
    game.Queue->StartNextTask(GameTasks::TasksLocation::Main);
    EXPECT_FALSE(game.Queue->IsRunning());  // nothing open: done at once
}

TEST_F(DialogTaskTest, ADerivedDialogTaskChoosesItsLocationsAndFillsTheOpenedDialog) {
    class AlertTask final : public GameTasks::DialogTask {
    public:
        using DialogTask::DialogTask;
        // Stays null until the hook runs with a panel, which shows whether the task was started.
        engine::GameObject* Opened = nullptr;

    protected:
        bool AcceptLocation(std::string_view location) override { return location == "Main"; }
        void OnDialogOpened(engine::GameObject* dialog) override { Opened = dialog; }
    };
    auto task = std::make_shared<AlertTask>(game.Manager, "Info", 0);
    game.Queue->AddTask(task);
    // The task refuses this location, so it is not started and remains queued for the next call.
    game.Queue->StartNextTask("Meta");
    EXPECT_EQ(task->Opened, nullptr);
    game.Queue->StartNextTask("Main");
    // The hook runs inside StartNextTask and receives the very panel found on the screen.
    EXPECT_EQ(task->Opened, game.Find(InfoPanel));
}

}  // namespace
}  // namespace GameView
