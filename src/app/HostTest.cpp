/*
 * Drives a real Host and engine on SDL's offscreen driver, with scripted events and a clock that
 * moves only when told. The fixture's sleeper records each wait and advances that clock by the
 * same amount, so frame times come out exact and no test really sleeps. A Recorder component logs
 * the updates and pauses the game sees, which lets tests compare their order. Open must come
 * before a test adds event batches, since it creates the source that m_Events points to.
 */
#include "app/Host.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/widgets/InputField.h"

namespace app {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Time stands still while a frame runs unless a test advances it, so a frame costs nothing by
// default.
class FakeClock final : public platform::IRealClock {
public:
    double Now() const override { return m_Now; }
    void Advance(double seconds) { m_Now += seconds; }

private:
    double m_Now = 1000.0;
};

// Events by frame: each RunFrame takes the next batch.
class ScriptedEvents final : public IEventSource {
public:
    // A batch ends with one false, which stops the host's polling loop for that pass and moves on
    // to the next batch. A batch holding one event therefore gives true, then false. An empty
    // batch stands for a pass without events, and once the script has run out each pass gets none.
    bool Poll(SDL_Event& event) override {
        if (m_Frames.empty()) {
            return false;
        }
        auto& batch = m_Frames.front();
        if (batch.empty()) {
            m_Frames.pop_front();
            return false;
        }
        event = batch.front();
        batch.pop_front();
        return true;
    }
    void AddFrame(std::deque<SDL_Event> events) { m_Frames.push_back(std::move(events)); }

private:
    std::deque<std::deque<SDL_Event>> m_Frames;
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

SDL_Event Event(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds; the zeroed event supplies the
    // terminator.
    std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    return e;
}

SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// Writes what the engine tells the game, frame by frame.
class Recorder final : public engine::Component {
public:
    // Keeps a reference to the log, so the log must outlive the component's use of it.
    Recorder(std::vector<std::string>& log, std::function<void()> onUpdate = {})
        : m_Log(log), m_OnUpdate(std::move(onUpdate)) {}

protected:
    void Update(float) override {
        m_Log.push_back("update");
        if (m_OnUpdate) {
            m_OnUpdate();
        }
    }
    void OnApplicationPause(bool paused) override { m_Log.push_back(paused ? "pause" : "resume"); }

private:
    std::vector<std::string>& m_Log;
    std::function<void()> m_OnUpdate;
};

class HostTest : public ::testing::Test {
protected:
    // The driver is chosen when SDL's video starts, so the hint has to be set before the first
    // Open.
    static void SetUpTestSuite() { SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen"); }

    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override {
        // The host goes while the console is still off, so whatever it logs on the way down stays
        // quiet.
        m_Host.reset();
        engine::Log::SetConsoleEnabled(true);
    }

    // With scripted false the host receives a null source and falls back to SDL's own queue;
    // m_Events then stays null and must not be used.
    Host& Open(HostOptions options = {}, bool scripted = true) {
        std::unique_ptr<ScriptedEvents> events;
        if (scripted) {
            events = std::make_unique<ScriptedEvents>();
            // Taken before the move below: the host owns the source, and this pointer is valid
            // only as long as the host lives.
            m_Events = events.get();
        }
        // Keeps the window at the canvas size whatever options a test passes.
        options.FitToDisplay = false;
        m_Host =
            std::make_unique<Host>(m_Engine, options, std::move(events), m_Clock, [this](double seconds) {
                m_Sleeps.push_back(seconds);
                // Moving the clock by the requested time makes each wait end exactly on its
                // deadline.
                m_Clock->Advance(seconds);
            });
        m_Host->Open();
        return *m_Host;
    }

    Recorder& AddRecorder(std::function<void()> onUpdate = {}) {
        engine::GameObject* object = m_Engine.GetScenes().GetActiveScene().CreateObject("Recorder");
        return *object->AddComponent<Recorder>(m_Log, std::move(onUpdate));
    }

    engine::Engine m_Engine;
    std::shared_ptr<FakeClock> m_Clock = std::make_shared<FakeClock>();
    std::vector<double> m_Sleeps;
    std::vector<std::string> m_Log;
    ScriptedEvents* m_Events = nullptr;
    std::unique_ptr<Host> m_Host;
};

TEST_F(HostTest, MouseClickFromSdlArrivesAsCanvasPointerEvents) {
    Host& host = Open({}, /*scripted=*/false);
    std::vector<engine::PointerEvent> received;
    m_Engine.AddInputHandler([&](const engine::PointerEvent& e) { received.push_back(e); });

    Uint32 window = SDL_GetWindowID(host.GetWindow());
    auto push = [&](Uint32 type, int x, int y, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = window;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = window;
            e.button.button = button;
            e.button.x = x;
            e.button.y = y;
        }
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    };
    push(SDL_MOUSEBUTTONDOWN, 100, 200, SDL_BUTTON_LEFT);
    // The right button must produce no event, which is why four pushes give three received events.
    push(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    push(SDL_MOUSEMOTION, 110, 210, 0);
    ASSERT_TRUE(host.RunFrame());
    push(SDL_MOUSEBUTTONUP, 120, 220, SDL_BUTTON_LEFT);
    ASSERT_TRUE(host.RunFrame());

    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].Type, engine::PointerEvent::Kind::Down);
    EXPECT_FLOAT_EQ(received[0].X, 100);
    // Canvas Y grows upwards from the bottom: window row 200 becomes 644, so the canvas is 844
    // high, and rows 210 and 220 become 634 and 624. X passes through unchanged because the window
    // has the canvas size.
    EXPECT_FLOAT_EQ(received[0].Y, 644);
    EXPECT_EQ(received[1].Type, engine::PointerEvent::Kind::Move);
    EXPECT_FLOAT_EQ(received[1].Y, 634);
    EXPECT_EQ(received[2].Type, engine::PointerEvent::Kind::Up);
    EXPECT_FLOAT_EQ(received[2].X, 120);
    EXPECT_FLOAT_EQ(received[2].Y, 624);
    for (const auto& e : received) {
        EXPECT_EQ(e.PointerId, PointerInput::MousePointerId);
    }
}

class HostQuitTest : public HostTest, public ::testing::WithParamInterface<SDL_Event> {};

// The first pass runs a frame, the second meets the quit event and ends before its tick, and the
// third batch is never reached. That leaves one update, one pause and a frame count of 1.
TEST_P(HostQuitTest, ClosingReportsPauseBeforeTheLoopEnds) {
    Host& host = Open();
    AddRecorder();
    m_Events->AddFrame({});
    m_Events->AddFrame({GetParam()});
    m_Events->AddFrame({});

    EXPECT_EQ(host.Run(), 0);
    EXPECT_FALSE(host.IsRunning());
    EXPECT_EQ(host.GetFramesRun(), 1);
    EXPECT_THAT(m_Log, ElementsAre("update", "pause"));
    EXPECT_FALSE(host.RunFrame()) << "an ended loop stays ended";
    EXPECT_THAT(m_Log, ElementsAre("update", "pause"));
}

INSTANTIATE_TEST_SUITE_P(Events, HostQuitTest,
                         ::testing::Values(WindowEvent(SDL_WINDOWEVENT_CLOSE), Event(SDL_QUIT),
                                           Event(SDL_APP_TERMINATING)));

TEST_F(HostTest, AClosedTerminalEndsTheLoopLikeAQuit) {
    Host& host = Open();
    AddRecorder();
    m_Events->AddFrame({});
    ASSERT_TRUE(host.RunFrame());
    // The handler has run by the time raise returns, but it has only set the flag; the loop ends
    // in the next RunFrame.
    std::raise(SIGHUP);
    m_Events->AddFrame({});

    EXPECT_FALSE(host.RunFrame());
    EXPECT_FALSE(host.IsRunning());
    EXPECT_THAT(m_Log, ElementsAre("update", "pause"));
}

TEST_F(HostTest, MinimisingPausesTheGameUntilRestored) {
    Host& host = Open();
    AddRecorder();
    m_Events->AddFrame({});
    m_Events->AddFrame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    // The game is already paused here, so this event must not log a second pause.
    m_Events->AddFrame({WindowEvent(SDL_WINDOWEVENT_HIDDEN)});
    m_Events->AddFrame({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    m_Events->AddFrame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    m_Events->AddFrame({WindowEvent(SDL_WINDOWEVENT_CLOSE)});

    EXPECT_EQ(host.Run(), 0);
    // No frames while minimised, and a close while paused does not pause twice.
    EXPECT_THAT(m_Log, ElementsAre("update", "pause", "resume", "update", "pause"));
    // The first pass and the one that restores the window each run a frame; the passes spent
    // paused don't count.
    EXPECT_EQ(host.GetFramesRun(), 2);
}

TEST_F(HostTest, TimeAwayCountsInTheFrameAfterAResume) {
    Host& host = Open();
    AddRecorder();
    m_Events->AddFrame({});
    m_Events->AddFrame({WindowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    ASSERT_TRUE(host.RunFrame());
    ASSERT_TRUE(host.RunFrame());
    ASSERT_TRUE(host.IsPaused());
    double before = m_Engine.GetTime().GetRealtimeSinceStartup();
    m_Clock->Advance(3600.0);
    m_Events->AddFrame({WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    ASSERT_TRUE(host.RunFrame());
    // The delta is measured from the start of the first frame, so it also holds that frame's wait
    // of 1/60 and the paused pass's 0.05, about 3600.067 in all. This is why it is strictly above
    // 3600.
    EXPECT_GT(m_Engine.GetTime().GetRealtimeSinceStartup() - before, 3600.0);
    // Realtime gets the whole absence, while the delta the game sees is capped.
    EXPECT_LE(m_Engine.GetTime().GetUnscaledDeltaTime(), m_Engine.GetTime().GetMaximumDeltaTime());
}

TEST_F(HostTest, FramesFollowTheTargetRateWithRealDeltas) {
    HostOptions options;
    options.MaxFrames = 4;
    Host& host = Open(options);
    std::vector<double> realtimes;
    AddRecorder([&] { realtimes.push_back(m_Engine.GetTime().GetRealtimeSinceStartup()); });

    EXPECT_EQ(host.Run(), 0);
    ASSERT_EQ(realtimes.size(), 4u);
    // The clock has not moved since Open, so the first delta is zero.
    EXPECT_NEAR(realtimes[0], 0.0, 1e-6);
    // Three waits of 1/60 lie between the first update and the fourth.
    EXPECT_NEAR(realtimes[3], 3.0 / 60.0, 1e-4);
    ASSERT_EQ(m_Sleeps.size(), 3u) << "no wait after the last frame";
    for (double s : m_Sleeps) {
        EXPECT_NEAR(s, 1.0 / 60.0, 1e-6);
    }
}

TEST_F(HostTest, ChangedTargetRateChangesTheWait) {
    HostOptions options;
    options.MaxFrames = 3;
    Host& host = Open(options);
    // The host asks for the rate at each wait, so a change after Open applies from the first frame
    // on.
    m_Engine.SetTargetFrameRate(30);
    host.Run();
    ASSERT_EQ(m_Sleeps.size(), 2u);
    EXPECT_NEAR(m_Sleeps[0], 1.0 / 30.0, 1e-6);
}

TEST_F(HostTest, StalledFrameIsNotCaughtUpWithARush) {
    HostOptions options;
    options.MaxFrames = 4;
    Host& host = Open(options);
    std::vector<double> realtimes;
    int frame = 0;
    AddRecorder([&] {
        realtimes.push_back(m_Engine.GetTime().GetRealtimeSinceStartup());
        if (++frame == 2) {
            // The stall falls inside frame 2, so its deadline is almost 10 seconds past and the
            // host restarts from now. Frame 3 therefore sees the full 10 seconds and frame 4 just
            // 1/60.
            m_Clock->Advance(10.0);
        }
    });

    host.Run();
    ASSERT_EQ(realtimes.size(), 4u);
    EXPECT_NEAR(realtimes[2] - realtimes[1], 10.0, 1e-3) << "the host hands over the real time";
    EXPECT_NEAR(realtimes[3] - realtimes[2], 1.0 / 60.0, 1e-4) << "then the schedule starts afresh";
    // One wait after frame 1, none after the stalled frame 2, a full one after frame 3.
    ASSERT_EQ(m_Sleeps.size(), 2u);
    EXPECT_NEAR(m_Sleeps[1], 1.0 / 60.0, 1e-6);
}

// Start-up draws its progress in every frame but waits for no deadline; the frames of the scene
// it opens are paced again, and the loop can end on that scene's first frame.
TEST_F(HostTest, UnpacedSceneRunsBackToBackUntilTheNextSceneEndsTheLoop) {
    m_Engine.GetScenes().Register("Startup", [](engine::Scene&) {});
    m_Engine.GetScenes().Register("Game", [](engine::Scene&) {});
    m_Engine.GetScenes().Register("Other", [](engine::Scene&) {});
    ASSERT_TRUE(m_Engine.GetScenes().Load("Startup"));
    HostOptions options;
    options.UnpacedScene = "Startup";
    options.QuitAtScene = "Game";
    Host& host = Open(options);
    int drawn = 0;
    host.SetDrawer([&](engine::render::Renderer&) { ++drawn; });
    for (int frame = 0; frame < 3; ++frame) {
        ASSERT_TRUE(host.RunFrame());
    }
    // The clock has not moved either, as it advances only through sleeps here.
    EXPECT_TRUE(m_Sleeps.empty());
    EXPECT_EQ(drawn, 3);

    ASSERT_TRUE(m_Engine.GetScenes().Load("Other"));
    ASSERT_TRUE(host.RunFrame());
    ASSERT_EQ(m_Sleeps.size(), 1u);
    // A full interval, because the unpaced frames kept resetting the deadline to the current time.
    EXPECT_NEAR(m_Sleeps[0], 1.0 / 60.0, 1e-6);

    ASSERT_TRUE(m_Engine.GetScenes().Load("Game"));
    EXPECT_FALSE(host.RunFrame());
    // Three start-up frames, one in the paced scene and one in the scene that ends the loop, which
    // is drawn before the quit.
    EXPECT_EQ(drawn, 5);
    EXPECT_EQ(m_Sleeps.size(), 1u) << "no wait after the last frame";
    EXPECT_FALSE(host.IsRunning());
}

TEST_F(HostTest, LowMemoryIsPassedOn) {
    Host& host = Open();
    int reports = 0;
    m_Engine.AddLowMemoryHandler([&] { ++reports; });
    m_Events->AddFrame({Event(SDL_APP_LOWMEMORY)});
    ASSERT_TRUE(host.RunFrame());
    EXPECT_EQ(reports, 1);
}

TEST_F(HostTest, ScreenshotEndsTheLoopAfterItsFrames) {
    // The process id in the name keeps test runs going at the same time from sharing a file.
    auto path = std::filesystem::temp_directory_path() / ("host-test-" + std::to_string(::getpid()) + ".png");
    HostOptions options;
    options.ScreenshotPath = path.string();
    options.ScreenshotFrames = 2;
    Host& host = Open(options);
    AddRecorder();
    EXPECT_EQ(host.Run(), 0);
    EXPECT_EQ(host.GetFramesRun(), 2);
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
    EXPECT_THAT(m_Log, ElementsAre("update", "update", "pause"));
}

TEST_F(HostTest, FailedScreenshotGivesAFailingExitCode) {
    HostOptions options;
    options.ScreenshotPath = "/nonexistent/folder/shot.png";
    options.ScreenshotFrames = 1;
    Host& host = Open(options);
    AddRecorder();
    // The save error does not escape from Run: it becomes the exit code, and the game still gets
    // its pause.
    EXPECT_EQ(host.Run(), 1);
    EXPECT_THAT(m_Log, ElementsAre("update", "pause"));
}

TEST_F(HostTest, MissingFontIsAClearError) {
    HostOptions options;
    options.FontPath = "/nonexistent/NoSuchFont.ttf";
    try {
        Open(options);
        FAIL() << "Open should fail";
    } catch (const HostError& e) {
        // The renderer's own error text must come through the change to HostError with the path
        // intact.
        EXPECT_THAT(e.what(), HasSubstr("/nonexistent/NoSuchFont.ttf"));
    }
}

TEST_F(HostTest, ScreensReplaceTheStartScreen) {
    Host& host = Open();
    int draws = 0;
    host.SetDrawer([&](engine::render::Renderer& renderer) {
        ++draws;
        renderer.Clear({1, 2, 3, 255});
    });
    ASSERT_TRUE(host.RunFrame());
    EXPECT_EQ(draws, 1);
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(HostTest, TypingGoesToTheFocusedFieldOnly) {
    Open();
    auto addField = [&](const char* name) {
        return m_Engine.GetScenes()
            .GetActiveScene()
            .CreateObject(name)
            ->AddComponent<engine::widgets::InputField>();
    };
    engine::widgets::InputField* name = addField("Name");
    engine::widgets::InputField* city = addField("City");
    name->SetText("Ann");

    // Nothing focused: the system takes no text, and what arrives changes nothing.
    m_Events->AddFrame({Typed("x"), KeyDown(SDLK_BACKSPACE)});
    ASSERT_TRUE(m_Host->RunFrame());
    // Open stopped SDL's text input, and a frame without a focused field must leave it stopped.
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(name->GetText(), "Ann");
    EXPECT_EQ(city->GetText(), "");

    city->ActivateInputField();
    // Focus was set between frames, so a frame has to run before the host notices it and starts
    // text input.
    m_Events->AddFrame({});
    ASSERT_TRUE(m_Host->RunFrame());
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The backspace takes the whole last character, not one of its bytes; other keys type nothing.
    m_Events->AddFrame({Typed("h\xC3\xA9"), KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_a), Typed("ello")});
    ASSERT_TRUE(m_Host->RunFrame());
    EXPECT_EQ(city->GetText(), "hello");
    EXPECT_EQ(name->GetText(), "Ann");

    city->DeactivateInputField();
    // The field has already lost its focus when this text arrives, so the text is dropped; the
    // same frame then switches text input off.
    m_Events->AddFrame({Typed("!")});
    ASSERT_TRUE(m_Host->RunFrame());
    EXPECT_EQ(city->GetText(), "hello");
    EXPECT_FALSE(SDL_IsTextInputActive());
}

}  // namespace
}  // namespace app
