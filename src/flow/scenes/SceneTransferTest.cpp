/*
 * Checks which scene the transfer opens for a saved game and how the loader treats overlapping,
 * synchronous and asynchronous loads. The fixture wires a real engine, loader and transfer
 * together and fakes just the game info, so a test sets a state, opens a scene and reads the
 * active scene's name. Asynchronous loads move forward when the test ticks the engine, and two
 * ticks complete one. Further tests cover the load indicator, the task queue and the settings'
 * check for empty names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "flow/scenes/SceneLoader.h"
#include "flow/scenes/SceneTransfer.h"
#include "flow/scenes/SceneTransferTask.h"
#include "frame/game/GameState.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksPriority.h"

namespace ProjectUtils {
namespace {

// Answers from plain fields that a test sets directly. Its status rules mirror those of
// SceneTransferGameInfo, while the intro is a simple flag and a restart is merely counted.
class FakeGameInfo final : public SceneTransfer::IGameInfo {
public:
    bool ShouldAskForAuthentication() const override { return false; }
    bool HasActiveGame() const override { return Status == GameStatus::Active; }
    bool IsWon() const override { return Status == GameStatus::Won; }
    bool IsFinished() const override { return Status == GameStatus::Finished; }
    bool ShouldRestartPreviousGame() const override { return Status == GameStatus::Finished && HardMode; }
    void RestartPreviousGame() override { ++Restarts; }
    bool ShouldShowIntro() const override { return ShowIntro; }

    GameStatus Status = GameStatus::None;
    bool HardMode = false;
    bool ShowIntro = false;
    int Restarts = 0;
};

// The member order matters: m_Loader is built from m_Engine, so the engine has to be declared
// first. The transfer is made in the constructor body because it also needs the settings.
class SceneTransferTest : public ::testing::Test {
protected:
    SceneTransferTest() {
        engine::Log::SetConsoleEnabled(false);
        auto settings = SceneTransfer::Settings::CreateDefault();
        // Registers an empty scene under each name in the settings, because the loader can open
        // only scenes that the engine knows.
        for (const std::string* name :
             {&settings->NewGameScene, &settings->CoreScene, &settings->GameOverScene, &settings->IntroScene,
              &settings->FinaleScene, &settings->MetaScene, &settings->GarageScene, &settings->YachtScene,
              &settings->LogInScene}) {
            m_Engine->GetScenes().Register(*name, [](engine::Scene&) {});
        }
        m_Transfer = std::make_shared<SceneTransfer>(m_Loader, m_Info, settings);
    }
    ~SceneTransferTest() override { engine::Log::SetConsoleEnabled(true); }

    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<SceneLoader> m_Loader = std::make_shared<SceneLoader>(m_Engine);
    std::shared_ptr<FakeGameInfo> m_Info = std::make_shared<FakeGameInfo>();
    std::shared_ptr<SceneTransfer> m_Transfer;
};

// One row of the table: a saved game and the name of the scene it has to open.
struct StartCase {
    const char* Label;
    GameStatus Status;
    bool HardMode;
    bool ShowIntro;
    const char* Scene;
};

class StartSceneTest : public SceneTransferTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartSceneTest, OpensTheSceneOfTheSavedGame) {
    const StartCase& c = GetParam();
    m_Info->Status = c.Status;
    m_Info->HardMode = c.HardMode;
    m_Info->ShowIntro = c.ShowIntro;
    // A synchronous load finishes inside the call, so the active scene can be read on the next
    // line without a tick.
    m_Transfer->OpenStartScene(false);
    EXPECT_EQ(m_Transfer->GetCurrentScene(), c.Scene);
    EXPECT_EQ(m_Info->Restarts, 0) << "a finished game is caught before the restart rule";
}

// The labels become part of the test names, so they must be unique and hold only letters and
// digits. The last row shows the order of the rules: a finished game in hard mode still opens
// "GameOverScene", with no restart counted.
INSTANTIATE_TEST_SUITE_P(
    States, StartSceneTest,
    ::testing::Values(StartCase{"None", GameStatus::None, false, false, "NewGameScene"},
                      StartCase{"ActiveWithIntro", GameStatus::Active, false, true, "PlotTutorial"},
                      StartCase{"Active", GameStatus::Active, false, false, "Core"},
                      StartCase{"Won", GameStatus::Won, false, false, "Finale"},
                      StartCase{"Finished", GameStatus::Finished, false, false, "GameOverScene"},
                      StartCase{"FinishedHardMode", GameStatus::Finished, true, false, "GameOverScene"}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(SceneTransferTest, SecondAsyncLoadIsDroppedAndItsCompletionRunsAtOnce) {
    EXPECT_FALSE(m_Loader->IsLoading());
    EXPECT_FLOAT_EQ(m_Loader->GetLoadProgress(), 1.0f);
    int first = 0;
    int second = 0;
    // The first request holds the loader, so the one for the finale opens nothing and its counter
    // goes to 1 at once, while the first counter stays 0 until the load is done.
    m_Transfer->OpenGameOverScene(true, [&] { ++first; });
    EXPECT_TRUE(m_Loader->IsLoading());
    m_Transfer->OpenFinaleScene(true, [&] { ++second; });
    EXPECT_EQ(second, 1);
    EXPECT_EQ(first, 0);
    // After one tick the load stands at 0.9 and is still running. The second tick completes it:
    // the first counter becomes 1, the operation is cleared and the progress reads 1 again.
    m_Engine->Tick(0.016f);
    EXPECT_TRUE(m_Loader->IsLoading());
    EXPECT_NEAR(m_Loader->GetLoadProgress(), 0.9f, 1e-6);
    m_Engine->Tick(0.016f);
    EXPECT_FALSE(m_Loader->IsLoading());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(m_Transfer->GetCurrentScene(), "GameOverScene");
    EXPECT_FLOAT_EQ(m_Loader->GetLoadProgress(), 1.0f);
}

TEST_F(SceneTransferTest, SynchronousLoadsNeverMakeTheLoaderBusyAndReopenKeepsTheScene) {
    int done = 0;
    m_Transfer->OpenGarageScene(false, [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(m_Loader->IsLoading());
    EXPECT_EQ(m_Transfer->GetCurrentScene(), "Garage");
    // Goes through the interface, whose call takes no arguments and loads asynchronously. That is
    // why the loader is busy afterwards and needs two ticks, unlike the garage load above.
    static_cast<LocalizationUtils::LanguageManager::ISceneReopener&>(*m_Transfer).ReopenCurrentScene();
    EXPECT_TRUE(m_Loader->IsLoading());
    m_Engine->Tick(0.016f);
    m_Engine->Tick(0.016f);
    EXPECT_EQ(m_Transfer->GetCurrentScene(), "Garage");
}

class CountingIndicator final : public GameView::ILoadIndicator {
public:
    void Show(bool invisible) override {
        ++Shows;
        Invisible = invisible;
    }
    void Hide() override { ++Hides; }
    int Shows = 0;
    int Hides = 0;
    // Starts as true, so the test's check for false proves that Show was called with false and not
    // merely that the field kept its first value.
    bool Invisible = true;
};

// Never reports completion, and records in Started whether the queue has let it begin.
class WaitingTask final : public GameTasks::ITask {
public:
    int Priority() const override { return GameTasks::TasksPriority::Default; }
    bool IsReady(std::string_view) override { return true; }
    void Start(std::string_view) override { Started = true; }
    bool IsCompleted() override { return false; }
    bool DoNotRemove() const override { return false; }
    bool Started = false;
};

TEST_F(SceneTransferTest, AsyncLoadShowsTheIndicatorAndHoldsTheTaskQueueUntilDone) {
    auto indicator = std::make_shared<CountingIndicator>();
    auto tasks = std::make_shared<GameTasks::TasksQueue>();
    // The fixture's loader has neither indicator nor queue, so this test builds a second one on
    // the same engine.
    auto loader = std::make_shared<SceneLoader>(m_Engine, di::Optional<GameView::ILoadIndicator>(indicator),
                                                di::Optional<GameTasks::TasksQueue>(tasks));
    loader->Load("Core", true);
    EXPECT_EQ(indicator->Shows, 1);
    EXPECT_FALSE(indicator->Invisible);
    ASSERT_TRUE(tasks->IsRunning());
    EXPECT_EQ(tasks->RunningTask()->Priority(), SceneTransferTask::TaskPriority);
    EXPECT_TRUE(tasks->RunningTask()->IsReady("Main"));

    auto dialog = std::make_shared<WaitingTask>();
    tasks->AddTask(dialog);
    // The dialog is added while the transfer task is running, so this call must leave it waiting.
    // It stays in the queue, and the same call starts it once the load is done.
    tasks->StartNextTask(GameTasks::TasksLocation::Main);
    EXPECT_FALSE(dialog->Started) << "nothing starts in a scene about to go away";

    m_Engine->Tick(0.016f);
    m_Engine->Tick(0.016f);
    EXPECT_EQ(loader->GetCurrentScene(), "Core");
    EXPECT_EQ(indicator->Hides, 1);
    EXPECT_FALSE(tasks->IsRunning());
    tasks->StartNextTask(GameTasks::TasksLocation::Main);
    EXPECT_TRUE(dialog->Started);

    loader->Load("Finale", false);
    EXPECT_EQ(indicator->Shows, 1) << "a synchronous load shows nothing";
}

// The empty fifth name is the finale scene; the others are filled, so one missing name is enough
// for the constructor to throw.
TEST(SceneTransferSettingsTest, EveryNameIsRequired) {
    EXPECT_THROW(SceneTransfer::Settings("a", "b", "c", "d", "", "f", "g", "h", "i"), std::invalid_argument);
}

}  // namespace
}  // namespace ProjectUtils
