/*
 * Runs the game without a screen, frame by frame, and checks how it starts and what it leaves
 * behind. Most tests share a pattern: prepare a data folder, build a HeadlessGame on it, call
 * Start, tick until a named scene opens, then look at objects, bindings or files. The saved state
 * decides which scene must open, and the folder is what links a written save to the game that
 * reads it. The remaining tests drive single parts directly, such as the loading bar, the
 * installers and the store address, without a whole game.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CharacterState.h"
#include "core/guards/Guard.h"
#include "engine/Log.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "flow/GameStarter.h"
#include "flow/install/RootInstaller.h"
#include "flow/install/RootMonoInstaller.h"
#include "flow/install/frame/ProjectUtilsInstaller.h"
#include "flow/install/frame/SDKInstaller.h"
#include "flow/startup/LoadingBar.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/ICoroutineRunner.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "frame/game/ISceneBuilder.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "frame/save/VersionInfo.h"
#include "online/region/RegionLoader.h"
#include "online/region/RegionManager.h"
#include "online/region/RegionService.h"
#include "platform/Settings.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"
#include "standin-server/StandinServer.h"

namespace ProjectUtils {
namespace {

using Testing::HeadlessGame;

// Each test gets a data folder of its own, so a save written by one cannot reach another. The
// console log is off while a test runs; TearDown turns it on again, which GoogleTest also runs
// after a fatal assertion.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    // A save of a life in the given state, as a finished run leaves it.
    void WriteSave(GameStatus status, const std::string& name) {
        Testing::SaveLife(m_Folder.Path(), status, name);
    }

    platform::testing::TempFolder m_Folder;
};

// Walks a whole first start: the bar's value after each step, the scene that opens, the objects
// that must survive the scene change, and the coroutine runner.
TEST_F(StartupTest, BarFollowsTheStepsFrameByFrameThenTheNewGameSceneOpensOnAFreshFolder) {
    HeadlessGame game(m_Folder.Path());
    game.Game->Start();
    ASSERT_EQ(game.SceneName(), "Startup");
    auto* slider = game.Find("Canvas/Panel/ProgressBar")->GetComponent<engine::widgets::Slider>();
    auto* label = game.Find("Canvas/Panel/Percent")->GetComponent<engine::widgets::Text>();

    // One frame per step while every slice fits its budget: the bar after each frame.
    const std::vector<float> expected{0, 0, 3, 30, 35, 50, 55, 60, 61, 62, 80};
    // One recorded value per frame is part of the check: after frame 0 the list holds one entry,
    // after frame 10 eleven. The size is asserted first, so that back() never reads an empty list.
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        game.Tick();
        ASSERT_EQ(game.Game->GetStartupSteps().size(), frame + 1) << "frame " << frame;
        EXPECT_FLOAT_EQ(game.Game->GetStartupSteps().back(), expected[frame]) << "frame " << frame;
        EXPECT_FLOAT_EQ(slider->GetValue(), expected[frame]);
    }
    // Nothing here sets a target on the LoadingBar; the text follows the slider through its change
    // event.
    EXPECT_EQ(label->GetText(), "80%");

    // No outside service: the wait ends at once, and the first scene loads over two frames.
    ASSERT_TRUE(game.TickUntilScene("NewGameScene", 5));
    // Entry 11 is the twelfth, the first after the eleven checked above. The bar stays at 80
    // during that step.
    EXPECT_FLOAT_EQ(game.Game->GetStartupSteps()[11], 80.0f);
    EXPECT_TRUE(game.Game->GetContexts().HasProject());
    EXPECT_NE(game.Engine().GetScenes().GetPersistentScene().Find("Controllers"), nullptr);
    EXPECT_NE(game.Engine().GetScenes().GetPersistentScene().Find("GameObjectsCache"), nullptr);

    // The guard registry, filled from every bound guard when first asked; an unknown tag is shut.
    auto guard = game.Game->GetContexts().Root().Resolve<GameCore::Guard>();
    EXPECT_FALSE(guard->IsAvailable("NoSuchFeature"));

    // The runner of sequences for plain objects survives the scene change and runs them.
    ASSERT_NE(game.Engine().GetScenes().GetPersistentScene().Find("CoroutineRunner"), nullptr);
    auto runner = game.Game->GetContexts().Root().Resolve<ICoroutineRunner>();
    int steps = 0;
    // The counter comes in as a parameter and not as a capture, because a coroutine's frame keeps
    // its parameters but not the captures of the lambda that made it. The variable itself must
    // still outlive the routine.
    auto count = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_yield engine::NextFrame{};
        }
    };
    engine::RoutineHandle handle = runner->StartCoroutine(count(steps));
    game.Tick(2);
    // One count falls before the first tick, when the routine is started, and each of the two
    // ticks adds another: 1 + 2 = 3.
    EXPECT_EQ(steps, 3);
    // Stopping the same handle twice and stopping an empty handle must both be accepted. The
    // endless loop would count on if the first stop had failed, so the total must still be 3 two
    // frames later.
    runner->StopCoroutineSafe(handle);
    runner->StopCoroutineSafe(handle);
    runner->StopCoroutineSafe({});
    game.Tick(2);
    EXPECT_EQ(steps, 3);
}

// Checks that a long step is spread over several frames and that the bar moves within the step,
// not only at its end.
TEST_F(StartupTest, SlowSlicesGiveUpTheFrameAndMoveTheBarPartway) {
    HeadlessGame game(m_Folder.Path());
    game.Game->Start();
    game.Tick(3);  // 0, 1 and 2: the bar at 3
    // Every installer now takes longer than the budget of a frame.
    game.RealClock->Step = 0.02;
    int frames = 0;
    std::vector<float> values;
    auto* slider = game.Find("Canvas/Panel/ProgressBar")->GetComponent<engine::widgets::Slider>();
    // Three steps are already recorded, so the loop ends when the fourth, the installers' step, is
    // done. The limit of 100 frames keeps a stuck start from hanging the test.
    while (game.Game->GetStartupSteps().size() < 4 && frames < 100) {
        game.Tick();
        values.push_back(slider->GetValue());
        ++frames;
    }
    // Several frames, the bar moving up through the installers' share between 3 and 30.
    EXPECT_GT(frames, 2);
    int partway = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The lower bound is strict: even the first of these frames must have moved the bar beyond
        // 3.
        EXPECT_GT(values[i], 3.0f);
        EXPECT_LE(values[i], 30.0f);
        // Counts the frames that ended with the bar short of 30. At least one is needed below,
        // otherwise the bar would have jumped straight from 3 to 30.
        partway += values[i] < 30.0f ? 1 : 0;
        if (i > 0) {
            EXPECT_GE(values[i], values[i - 1]);
        }
    }
    EXPECT_GT(partway, 0);
    EXPECT_FLOAT_EQ(values.back(), 30.0f);
}

// One row of the table below: the test's name, the state to save beforehand, and the scene that
// must open. An empty Status means that no save is written at all.
struct SavedStateCase {
    const char* Label;
    std::optional<GameStatus> Status;
    const char* Scene;
};

class StartupSceneTest : public StartupTest, public ::testing::WithParamInterface<SavedStateCase> {};

TEST_P(StartupSceneTest, SavedStateOpensItsScene) {
    const SavedStateCase& c = GetParam();
    if (c.Status) {
        WriteSave(*c.Status, "Robin");
    }
    HeadlessGame game(m_Folder.Path());
    game.Game->Start();
    ASSERT_TRUE(game.TickUntilScene(c.Scene, 30)) << "stuck in " << game.SceneName();
    if (c.Status) {
        // The right name shows that the life itself was loaded, not only that the right scene was
        // chosen.
        EXPECT_EQ(game.Game->GetContexts().Root().Resolve<GameView::CharacterState>()->Name, "Robin");
    }
}

// The last argument names each instance after its Label, so a failure reads as Active or Won
// instead of a number. GoogleTest requires these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(States, StartupSceneTest,
                         ::testing::Values(SavedStateCase{"None", std::nullopt, "NewGameScene"},
                                           SavedStateCase{"Active", GameStatus::Active, "Core"},
                                           SavedStateCase{"Finished", GameStatus::Finished, "GameOverScene"},
                                           SavedStateCase{"Won", GameStatus::Won, "Finale"}),
                         [](const auto& info) { return std::string(info.param.Label); });

// A geo server that takes the connection and never answers holds the game scene back by the
// start-up's wait of two seconds of frames, not by the request's ten-second time-out; the life
// plays on with the region it had, and the request is still in flight.
TEST_F(StartupTest, AGeoServerThatNeverAnswersHoldsTheGameSceneTwoSecondsAtMost) {
    platform::testing::LogCapture log;
    standin::StandinServer server;
    server.Start();
    server.SetFault(standin::StandinServer::GeoPath, {{"mode", "hang"}});
    WriteSave(GameStatus::Active, "Robin");
    {
        // The game lives in a block of its own so that it is destroyed, with its unanswered
        // request, before the server is stopped. The setting points its region lookup at the local
        // server.
        HeadlessGame game(m_Folder.Path(),
                          {{platform::Settings::EnvironmentVariableFor(RegionLoader::GeoServerHostSetting),
                            server.Url("")}});
        game.Game->Start();
        // The start-up's own frames, then the wait on the game's clock.
        constexpr int Frames = 30 + static_cast<int>(Statistics::RegionService::MaxStartupWait * 60);
        // The limit is 30 frames for the other steps plus 60 for each second of waiting: 30 + 2 *
        // 60 = 150.
        ASSERT_TRUE(game.TickUntilScene("Core", Frames)) << "stuck in " << game.SceneName();
        // The frame limit above is the upper bound; this is the lower one. Without it the test
        // would also pass if the start never waited for the region at all.
        EXPECT_GE(game.Engine().GetTime().GetRealtimeSinceStartup(),
                  Statistics::RegionService::MaxStartupWait)
            << "the start waited for the region";
        // No answer arrived, so the region cannot have been taken from the address.
        EXPECT_FALSE(game.Game->GetContexts().Project().Resolve<RegionManager>()->IsIPBased());
    }
    server.Stop();
}

// Every file of the data folder that is no file of the game's (a pipe would hang the start, a
// folder stopped it) is set aside; the start goes on and the life loads from the good save.
TEST_F(StartupTest, DataFilesThatAreFoldersOrPipesAreSetAsideAndTheStartGoesOn) {
    namespace fs = std::filesystem;
    WriteSave(GameStatus::Active, "Robin");
    // Creates a named pipe; mkfifo does not make missing parent folders, so they come first.
    const auto pipe = [](const fs::path& path) {
        fs::create_directories(path.parent_path());
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    };
    const fs::path& folder = m_Folder.Path();
    const std::vector<fs::path> folders{folder / "settings.json", folder / "notifications.json"};
    const std::vector<fs::path> pipes{folder / "Save2", folder / "StandIns" / "analytics.jsonl",
                                      folder / "StandIns" / "Payments" / "1.pending"};
    for (const fs::path& path : folders) {
        // The inner folder makes each of these folders non-empty, so a plain remove could not
        // clear it out of the way.
        fs::create_directories(path / "inside");
    }
    for (const fs::path& path : pipes) {
        pipe(path);
    }
    {
        HeadlessGame game(
            folder, {{platform::Settings::EnvironmentVariableFor(SDKInstaller::LoadDelaySetting), "0"}});
        game.Game->Start();
        ASSERT_TRUE(game.TickUntilScene("Core", 60)) << "stuck in " << game.SceneName();
        EXPECT_EQ(game.Game->GetContexts().Root().Resolve<GameView::CharacterState>()->Name, "Robin");
        // Lets the game play on and quit normally before the folder is examined, so the checks
        // cover the whole run and not just the start.
        game.Tick(30);
        game.Quit();
    }
    for (const fs::path& path : folders) {
        // The folder must have been renamed with its type kept, for example settings.json to
        // settings.json.damaged.
        EXPECT_TRUE(fs::is_directory(path.string() + ".damaged")) << path;
    }
    for (const fs::path& path : pipes) {
        // The old name may be free or hold a new ordinary file by now; it only must not be a pipe
        // any more. The check asks for the type of the entry and does not open it, as opening a
        // pipe can block.
        EXPECT_NE(fs::symlink_status(path).type(), fs::file_type::fifo) << path;
        // The save storage keeps its own under the time.
        if (path.filename() != "Save2") {
            EXPECT_EQ(fs::symlink_status(path.string() + ".damaged").type(), fs::file_type::fifo) << path;
        }
    }
}

// Loads a game scene directly, without calling Start, so the project context has to bind and load
// what the start-up steps would otherwise have prepared.
TEST_F(StartupTest, SceneEnteredWithoutStartupInstallsTheWholeListAndLoadsTheSave) {
    WriteSave(GameStatus::Active, "Quinn");
    HeadlessGame game(m_Folder.Path());
    game.Engine().GetScenes().Load("Core");
    EXPECT_EQ(game.SceneName(), "Core");
    di::Container& project = game.Game->GetContexts().Project();
    // The save processor must be missing from the root and present in the project container. This
    // shows that the project context did the installing here.
    EXPECT_EQ(game.Game->GetContexts().Root().TryResolve<SaveSystem::SaveProcessor>(), nullptr);
    EXPECT_TRUE(project.Resolve<SaveSystem::SaveProcessor>()->IsLoaded());
    EXPECT_EQ(project.Resolve<GameView::CharacterState>()->Name, "Quinn");
    game.Tick();
    // The game scene's own screens, with its main view shown.
    ASSERT_NE(game.Find("Canvas/MainView"), nullptr);
    EXPECT_TRUE(game.Find("Canvas/MainView")->IsActiveInHierarchy());
}

// Drives a LoadingBar on a bare engine with chosen frame times, so each position of the bar can be
// worked out by hand.
TEST(LoadingBarTest, LabelTruncatesAndTargetClamps) {
    EXPECT_EQ(LoadingBar::FormatPercent(61.9f), "61%");
    // Rounding would show 100% here while the bar is still short of its end.
    EXPECT_EQ(LoadingBar::FormatPercent(99.9f), "99%");
    EXPECT_EQ(LoadingBar::FormatPercent(100.0f), "100%");

    engine::Engine engine;
    engine::GameObject* object = engine.GetScenes().GetActiveScene().CreateObject("Bar");
    auto* slider = object->AddComponent<engine::widgets::Slider>();
    slider->SetRange(0.0f, 100.0f);
    auto* label = object->AddComponent<engine::widgets::Text>();
    auto* bar = object->AddComponent<LoadingBar>();
    bar->_slider = slider;
    bar->_label = label;
    bar->_maxProgressBarSpeed = 600.0f;  // 60 a second
    // A frame of zero length lets Start run without moving the bar.
    engine.Tick(0.0f);
    EXPECT_EQ(label->GetText(), "0%");

    bar->SetTargetValue(150.0f);
    EXPECT_FLOAT_EQ(bar->GetTargetValue(), 100.0f);
    EXPECT_FALSE(bar->IsCompleted());
    engine.Tick(0.25f);
    // A quarter of a second at 60 units a second gives 15.
    EXPECT_NEAR(slider->GetValue(), 15.0f, 0.01f);
    EXPECT_EQ(label->GetText(), "15%");
    // Ten frames of 0.2 seconds are worth 120 units, more than the 85 still to go, so the bar has
    // to stop at its target and not run past it.
    for (int i = 0; i < 10; ++i) {
        engine.Tick(0.2f);
    }
    EXPECT_TRUE(bar->IsFull());
    EXPECT_TRUE(bar->IsCompleted());

    bar->SetTargetValue(-5.0f);
    EXPECT_FLOAT_EQ(bar->GetTargetValue(), 0.0f);
    // No tick is needed in between: -5 is clamped to 0, and a target below the bar takes effect at
    // once.
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.0f);
    EXPECT_TRUE(bar->IsCurrentValueEqualToTarget());
}

TEST(RootInstallerTest, AsyncInstallReportsTheShareOfInstallersDone) {
    const auto& installers = RootInstaller::InstallersTypes();
    ASSERT_FALSE(installers.empty());
    for (std::size_t i = 1; i < installers.size(); ++i) {
        // The comparison is strict, so two installers sharing a position fail as well as two in
        // the wrong order.
        EXPECT_LT(installers[i - 1].Position, installers[i].Position) << installers[i].Name;
    }
    di::Container container;
    RootInstaller installer(container);
    engine::Routine steps = installer.InstallBindingsAsync();
    std::vector<float> fractions;
    // Each MoveNext runs the routine up to its next yield, and the fraction is read there. With
    // four installers the values would begin at 0.25 and end at 1.
    while (steps.MoveNext()) {
        fractions.push_back(steps.GetFraction());
    }
    ASSERT_EQ(fractions.size(), installers.size());
    EXPECT_FLOAT_EQ(fractions.front(), 1.0f / static_cast<float>(installers.size()));
    EXPECT_FLOAT_EQ(fractions.back(), 1.0f);
}

}  // namespace
}  // namespace ProjectUtils

namespace ProjectUtils {
namespace {

TEST_F(StartupTest, SaveRecordsFollowTheRootListOrder) {
    HeadlessGame game(m_Folder.Path());
    game.Game->Start();
    ASSERT_TRUE(game.TickUntilScene("NewGameScene"));
    game.Game->GetContexts().Root().Resolve<GameStarter>()->Start("Ada", "Woman", true, false);
    game.Quit();

    // Read through a new storage object after the game has quit, so the check sees what is on disk
    // and not what the game held in memory.
    SaveSystem::Json save = SaveSystem::TwoFilesJsonDataStorage(m_Folder.Path()).Load();
    std::vector<std::string> keys;
    for (const auto& [key, value] : save.items()) {
        keys.push_back(key);
    }
    // Gives a key's position in the file, or keys.size() if it is missing. A missing key would
    // otherwise pass as the last one, which is why the loop first asserts that each position lies
    // below the size.
    auto at = [&](const std::string& key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
    const std::vector<std::string> ordered{"SessionsStatistics", "TimeInGame", "GameInfo", "Character",
                                           "SoundSettings"};
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        ASSERT_LT(at(ordered[i]), static_cast<std::ptrdiff_t>(keys.size())) << ordered[i];
        if (i > 0) {
            // Only the relative order counts; other records may stand between these.
            EXPECT_LT(at(ordered[i - 1]), at(ordered[i])) << ordered[i - 1] << " before " << ordered[i];
        }
    }
    EXPECT_EQ(save["Character"]["Name"], "Ada");
}

TEST(ProjectUtilsInstallerTest, AppStorePageNeedsItsHostSetting) {
    // With no host set there is no page, and the result is an empty address. A bare host name gets
    // https in front of it.
    EXPECT_EQ(ProjectUtilsInstaller::AppStoreUrl("", "com.kelvashor.lifesim"), "");
    EXPECT_EQ(ProjectUtilsInstaller::AppStoreUrl("play.example.org", "com.kelvashor.lifesim"),
              "https://play.example.org/store/apps/details?id=com.kelvashor.lifesim");
}

// The store's host follows the rule of every server host; a refused one opens nothing and the log
// names the setting.
TEST(ProjectUtilsInstallerTest, AppStoreHostFollowsTheHostRule) {
    struct Case {
        const char* Host;
        const char* Url;
    };
    // The first two rows show a trailing slash being dropped and plain http being accepted for
    // localhost. The others must give no address: plain http to another host, a different scheme,
    // a host that brings its own path and query, and a port above the highest possible one, 65535.
    const Case cases[] = {
        {"https://play.example.org/", "https://play.example.org/store/apps/details?id=a.b"},
        {"http://localhost:8080", "http://localhost:8080/store/apps/details?id=a.b"},
        {"http://play.example.org", ""},
        {"javascript:alert(1)//", ""},
        {"play.example.org/x?id=evil#", ""},
        {"play.example.org:99999", ""},
    };
    for (const Case& c : cases) {
        // A new capture for each row, so that a message logged for an earlier host cannot count
        // for this one.
        platform::testing::LogCapture log;
        EXPECT_EQ(ProjectUtilsInstaller::AppStoreUrl(c.Host, "a.b"), c.Url) << c.Host;
        // Compares two yes-or-no answers: the setting is named in the log exactly when the address
        // is empty. An accepted host must therefore log no such message.
        EXPECT_EQ(log.Contains("Server host setting AppStoreHost"), std::string(c.Url).empty()) << c.Host;
    }
}

}  // namespace
}  // namespace ProjectUtils

namespace ProjectUtils {
namespace {

TEST_F(StartupTest, FinishedLifeOffersANewOneFromTheGameOverScene) {
    WriteSave(GameStatus::Finished, "Robin");
    HeadlessGame game(m_Folder.Path());
    game.Game->Start();
    ASSERT_TRUE(game.TickUntilScene("GameOverScene", 30));
    // Gives the newly opened scene a frame before its button is tapped.
    game.Tick();
    game.Tap("Canvas/NewLifeButton");
    ASSERT_TRUE(game.TickUntilScene("NewGameScene", 5));
    game.Tick();
    EXPECT_TRUE(game.Find("Canvas/Panel/Tutorial")->IsActiveSelf()) << "a second life offers the tutorial";
}

}  // namespace
}  // namespace ProjectUtils

namespace ProjectUtils {
namespace {

// Checks that an earlier installation is recognised through the parent container, so that the
// project level does not bind the list a second time.
TEST(RootMonoInstallerTest, InstallsNothingWhereTheSaveProcessorIsAlreadyBound) {
    platform::testing::TempFolder folder;
    di::Container root;
    root.Bind<SaveSystem::SaveProcessor>().FromInstance(std::make_shared<SaveSystem::SaveProcessor>(
        std::make_shared<SaveSystem::VersionInfo>("1.9.3"),
        std::make_shared<SaveSystem::TwoFilesJsonDataStorage>(folder.Path())));
    // The project container is a child of the root and has no binding of its own; the processor
    // can only be found through the parent.
    di::Container project(root);
    RootMonoInstaller installer(project);
    EXPECT_TRUE(installer.IsInstalled());
    EXPECT_FALSE(installer.InstallBindings());
    EXPECT_EQ(project.TryResolve<UpdateDispatcher>(), nullptr) << "nothing of the list was bound";

    // The counter-check: with no parent and no bindings the same question must be answered with
    // no.
    di::Container empty;
    EXPECT_FALSE(RootMonoInstaller(empty).IsInstalled());
}

}  // namespace
}  // namespace ProjectUtils

namespace ProjectUtils {
namespace {

// A feature's screens for the game scene.
class MarkerScene final : public ISceneBuilder {
public:
    // Matches the scene that an active life opens, which is why the test below writes such a save.
    std::string_view SceneName() const override { return "Core"; }
    void Build(engine::Scene& scene) override { scene.CreateObject("FeatureShell"); }
};

TEST_F(StartupTest, BoundSceneBuilderGivesTheSceneItsScreens) {
    WriteSave(GameStatus::Active, "Robin");
    HeadlessGame game(m_Folder.Path());
    // Bound before Start, so that the builder is already in the root when the game scene opens.
    game.Game->GetContexts().Root().Bind<ISceneBuilder>().To<MarkerScene>().AsSingle();
    game.Game->Start();
    ASSERT_TRUE(game.TickUntilScene("Core", 30));
    EXPECT_NE(game.Find("FeatureShell"), nullptr);
    // The builder replaces the scene's usual content and does not add to it, so the usual canvas
    // must be absent.
    EXPECT_EQ(game.Find("Canvas"), nullptr) << "not the bare scene";
}

}  // namespace
}  // namespace ProjectUtils
