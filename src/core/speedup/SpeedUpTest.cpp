/*
 * Runs the speed-up as its installer binds it, against a real day loop and engine and a fake
 * server clock. SpeedUpGame builds one such game, and the SpeedUpTest fixture supplies the engine
 * and clock that the games of a test share. Tests choose a speed, advance time frame by frame and
 * then check the speed, the days passed, the ticker and the number of posted updates. Saves, panel
 * taps, video rewards and a container without a server clock are covered through the same
 * bindings.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/IDialogManager.h"
#include "core/cooldown/Cooldown.h"
#include "core/dismissal/FireSaveState.h"
#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "core/items/GameDate.h"
#include "core/loop/Calendar.h"
#include "core/loop/CalendarComponent.h"
#include "core/loop/GameDates.h"
#include "core/loop/GameLoop.h"
#include "core/loop/GameLoopExecutor.h"
#include "core/loop/Ticker.h"
#include "core/speedup/GameSpeed.h"
#include "core/speedup/GameSpeedNames.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "core/speedup/IBoosterManager.h"
#include "core/speedup/IPopUpHintManager.h"
#include "core/speedup/ISpeedUpTimeDialogDelegate.h"
#include "core/speedup/ISpeedUpTimePanelDelegate.h"
#include "core/speedup/ITimer.h"
#include "core/speedup/PopUpHintLocation.h"
#include "core/speedup/SpeedUpEffectTimer.h"
#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/SpeedUpServerTimer.h"
#include "core/speedup/SpeedUpTimeInstaller.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/RewardedVideoLocation.h"
#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/testing/SaveTesting.h"
#include "util/time/IServerTime.h"
#include "util/time/IServerTimeHandler.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/time/cooldown/testing/FakeServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace GameView {
namespace {

using namespace std::chrono_literals;
using ProjectUtils::TimeSpan;
using SaveSystem::Json;

// Start of the fake clock in Unix seconds. The stamps in the saves below build on it: a
// five-minute pause chosen at once ends at 1'700'000'300.
constexpr std::int64_t Now = 1'700'000'000;

// Keeps the day loop from ending, so the day counts depend on speed and time alone.
class NeverOver final : public GameCore::GameLoop::IGameOver {
public:
    bool IsGameFinished() const override { return false; }
};

// Counts posted updates, which lets a test tell an announced speed change from a silent one such
// as a load.
class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    void OnUpdate() override { ++Posts; }
    int Posts = 0;
};

// Answers true for the one booster name the speed-up asks about, so a query under another name
// would read as off.
class FakeBoosters final : public IBoosterManager {
public:
    bool IsActive(std::string_view name) const override { return SpeedUp && name == SpeedUpBooster; }
    bool SpeedUp = false;
};

// Keeps every text shown, but the source, location and pin of the last call alone; those three
// mean something only once Shown is not empty.
class RecordingHints final : public IPopUpHintManager {
public:
    void Show(const std::string& text, engine::RectTransform* source, PopUpHintLocation location,
              bool pinToSource) override {
        Shown.push_back(text);
        LastSource = source;
        LastLocation = location;
        LastPinned = pinToSource;
    }
    std::vector<std::string> Shown;
    engine::RectTransform* LastSource = nullptr;
    PopUpHintLocation LastLocation{};
    bool LastPinned = false;
};

class RecordingDialogs final : public IDialogManager {
public:
    void Open(const std::string& name) override { Opened.push_back(name); }
    std::vector<std::string> Opened;
};

// Features bound beside the speed-up: the boosters, and the hints and dialogs of the screens.
struct GameOptions {
    // False leaves the interface unbound, which is a different case from a bound booster that is
    // switched off through FakeBoosters::SpeedUp.
    bool Boosters = false;
    // Binds hints and dialogs together; false leaves both optional dependencies empty.
    bool Screens = false;
};

// One game: the day loop with its ticker, the worker on a live engine, a server clock the test
// drives, and the speed-up as its installer binds it. Frames advance the server clock, the day
// loop and the engine by the same real time.
class SpeedUpGame {
public:
    using Options = GameOptions;

    // Everything the speed-up is given is bound before the installer runs and the manager is
    // resolved. The options therefore count at construction; changing them later has no effect,
    // while the fakes themselves can be switched at any time.
    SpeedUpGame(engine::Engine& engine, std::shared_ptr<ProjectUtils::testing::FakeServerTime> clock,
                Options options = {})
        : Clock(std::move(clock)) {
        const GameCore::GameDate start = *GameCore::GameDates::FromYmd(2024, 5, 17);
        // Start and current date are the same, so the time in game begins at zero days.
        Calendar->Set(start, start);
        Loop->AddComponent(std::make_shared<GameCore::CalendarComponent>());
        Dispatcher->AddObserver(&Observer, 0);

        Container.Bind<ProjectUtils::Worker>().FromInstance(ProjectUtils::Worker::Create(engine));
        Container.Bind<ProjectUtils::UpdateDispatcher>().FromInstance(Dispatcher);
        Container.Bind<Ticker>().FromInstance(TheTicker);
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        if (options.Boosters) {
            Container.Bind<IBoosterManager>().FromInstance(Boosters);
        }
        if (options.Screens) {
            Container.Bind<IPopUpHintManager>().FromInstance(Hints);
            Container.Bind<IDialogManager>().FromInstance(Dialogs);
        }
        Container.Install<SpeedUpTimeInstaller>();
        Manager = Container.Resolve<SpeedUpManager>();
        // Throws if the installer bound no save handler; that there is exactly one is checked in a
        // test of its own.
        SaveHandler = Container.ResolveAll<SaveSystem::ISaveHandler>().at(0);
    }
    // The dispatcher was given a plain pointer to a member of this object, so it is taken back
    // before that member is destroyed.
    ~SpeedUpGame() { Dispatcher->RemoveObserver(&Observer); }

    int Days() const { return static_cast<int>(Calendar->GetTimeInGame().count()); }
    GameSpeed Speed() const { return Manager->GetCurrentSpeed(); }

    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock;
    // The order of these members matters: the initializers run from top to bottom, and the loop
    // needs the calendar, the executor needs the loop, and the ticker needs the executor, calendar
    // and dispatcher. Container comes after them and is thus destroyed before them.
    std::shared_ptr<GameCore::Calendar> Calendar = std::make_shared<GameCore::Calendar>();
    std::shared_ptr<GameCore::GameLoop> Loop =
        std::make_shared<GameCore::GameLoop>(Calendar, std::make_shared<NeverOver>());
    std::shared_ptr<GameCore::GameLoopExecutor> Executor =
        std::make_shared<GameCore::GameLoopExecutor>(Loop, 1.0);
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::shared_ptr<Ticker> TheTicker = std::make_shared<Ticker>(Executor, Calendar, Dispatcher);
    std::shared_ptr<FakeBoosters> Boosters = std::make_shared<FakeBoosters>();
    std::shared_ptr<RecordingHints> Hints = std::make_shared<RecordingHints>();
    std::shared_ptr<RecordingDialogs> Dialogs = std::make_shared<RecordingDialogs>();
    CountingObserver Observer;
    di::Container Container;
    std::shared_ptr<SpeedUpManager> Manager;
    std::shared_ptr<SaveSystem::ISaveHandler> SaveHandler;
};

// Owns the engine and the server clock for one test. Games are created inside the test body, so
// they are gone before either is destroyed.
class SpeedUpTest : public testing::Test {
protected:
    // Loading damaged records logs warnings; the console is muted for the test and switched on
    // again afterwards for the tests that follow.
    SpeedUpTest() { engine::Log::SetConsoleEnabled(false); }
    ~SpeedUpTest() override { engine::Log::SetConsoleEnabled(true); }

    // Whole seconds of real time, one frame per second.
    void Seconds(SpeedUpGame& game, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The order within a frame matters. The clock moves first, so the reset task sees the
            // new time in the same frame. The ticker runs before the engine, so the frame that
            // ends a pause still counts no day: 300 paused seconds give 0 days, and 3 more seconds
            // give 3, not 4.
            game.Clock->Advance(1s);
            game.TheTicker->Update(1.0);
            m_Engine.Tick(1.0f);
        }
    }

    std::unique_ptr<SpeedUpGame> NewGame(SpeedUpGame::Options options = {}) {
        // Games made in one test share the engine and the clock, so a clock moved or switched off
        // for one game stays so for the next.
        return std::make_unique<SpeedUpGame>(m_Engine, m_Clock, options);
    }

    engine::Engine m_Engine;
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> m_Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(Now);
};

TEST(GameSpeedNamesTest, ReadsNamesWithoutRegardToCaseAndFallsBackToNormal) {
    struct Case {
        const char* Text;
        GameSpeed Expected;
    };
    // An unknown word, an empty text and a number written as text all fall back to Normal, while
    // Another has a name of its own and is kept.
    const Case cases[] = {
        {"Zero", GameSpeed::Zero},       {"first", GameSpeed::First}, {"NORMAL", GameSpeed::Normal},
        {"Fast", GameSpeed::Normal},     {"", GameSpeed::Normal},     {"2", GameSpeed::Normal},
        {"Another", GameSpeed::Another},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameSpeedNames::Parse(c.Text), c.Expected) << c.Text;
    }
    EXPECT_EQ(GameSpeedNames::ToString(GameSpeed::Zero), "Zero");
    EXPECT_EQ(GameSpeedNames::ToString(GameSpeed::First), "First");
    // A value cast from outside the named speeds is written as Normal, so a record still gets a
    // name that can be read back.
    EXPECT_EQ(GameSpeedNames::ToString(static_cast<GameSpeed>(7)), "Normal");
}

// A repeated Zero must take the pause just once, or a single Normal could not release it. A pause
// leaves the ticker's time scale as it was, so First followed by Zero is paused at 10.0, and the
// next Normal brings back 1.0.
TEST_F(SpeedUpTest, SwitcherMovesThePauseCounterAndTimeScaleOnce) {
    struct Case {
        std::vector<GameSpeed> Steps;
        bool Paused;
        double TimeScale;
    };
    const Case cases[] = {
        {{GameSpeed::First}, false, 10.0},
        {{GameSpeed::Zero}, true, 1.0},
        {{GameSpeed::Zero, GameSpeed::Zero}, true, 1.0},
        {{GameSpeed::First, GameSpeed::Zero}, true, 10.0},
        {{GameSpeed::First, GameSpeed::Zero, GameSpeed::Normal}, false, 1.0},
        {{GameSpeed::Zero, GameSpeed::Zero, GameSpeed::Normal}, false, 1.0},
        {{GameSpeed::Zero, GameSpeed::First}, false, 10.0},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // A fresh game for each case, because the pause and time scale of the last one would
        // otherwise carry over.
        auto game = NewGame();
        GameSpeedSwitcher& switcher = *game->Container.Resolve<GameSpeedSwitcher>();
        for (GameSpeed step : cases[i].Steps) {
            switcher.SetSpeed(step);
        }
        EXPECT_EQ(game->TheTicker->IsPaused(), cases[i].Paused) << "case " << i;
        EXPECT_DOUBLE_EQ(game->TheTicker->TimeScale(), cases[i].TimeScale) << "case " << i;
    }
}

TEST_F(SpeedUpTest, SwitcherLeavesAPauseTakenByOthers) {
    auto game = NewGame();
    GameSpeedSwitcher& switcher = *game->Container.Resolve<GameSpeedSwitcher>();
    game->TheTicker->Pause();  // a screen that keeps the game paused
    switcher.SetSpeed(GameSpeed::Zero);
    switcher.SetSpeed(GameSpeed::Normal);
    // Two pauses were taken and the switcher gave back its own, so one is left until the Resume
    // below.
    EXPECT_TRUE(game->TheTicker->IsPaused());
    game->TheTicker->Resume();
    EXPECT_FALSE(game->TheTicker->IsPaused());
    // The speed's nominal scale is 0.0 at a pause, although the switcher does not write that value
    // to the ticker; it pauses the ticker instead.
    EXPECT_DOUBLE_EQ(GameSpeedSwitcher::GetTimeScale(GameSpeed::Zero), 0.0);
    EXPECT_DOUBLE_EQ(GameSpeedSwitcher::GetTimeScale(GameSpeed::First), 10.0);
    EXPECT_DOUBLE_EQ(GameSpeedSwitcher::GetTimeScale(GameSpeed::Normal), 1.0);
}

TEST_F(SpeedUpTest, DaysRunAtTheChosenSpeed) {
    struct Case {
        GameSpeed Speed;
        int DaysInTenSeconds;
    };
    // One second is one day at Normal, so ten seconds give 10 days, ten times as many at First and
    // none at Zero.
    const Case cases[] = {{GameSpeed::Normal, 10}, {GameSpeed::First, 100}, {GameSpeed::Zero, 0}};
    for (const auto& c : cases) {
        auto game = NewGame();
        game->Manager->SetSpeed(c.Speed);
        Seconds(*game, 10);
        EXPECT_EQ(game->Days(), c.DaysInTenSeconds) << GameSpeedNames::ToString(c.Speed);
    }
}

TEST_F(SpeedUpTest, TenTimesSpeedHasNoTimeLimitAndNeedsNoServerClock) {
    // Switched off before the game exists, so no part of the speed-up ever sees a working clock.
    m_Clock->SetAvailable(false);
    auto game = NewGame();
    EXPECT_TRUE(game->Manager->IsSpeedAvailable(GameSpeed::First));
    game->Manager->SetSpeed(GameSpeed::First);
    // One post for the choice itself; a timed speed would add a second one at its end.
    EXPECT_EQ(game->Observer.Posts, 1);
    Seconds(*game, 600);
    EXPECT_EQ(game->Speed(), GameSpeed::First);
    // 600 seconds at ten days each. A reset on the way would have left fewer.
    EXPECT_EQ(game->Days(), 6000);
}

TEST_F(SpeedUpTest, TimedPauseLastsFiveMinutesOfServerTimeThenNormalComesBack) {
    auto game = NewGame();
    game->Manager->SetSpeed(GameSpeed::Zero);
    auto effect = game->Container.Resolve<SpeedUpEffectTimer>();
    EXPECT_EQ(game->Speed(), GameSpeed::Zero);
    EXPECT_EQ(effect->GetTimeRemain(), TimeSpan(5min));
    EXPECT_EQ(game->Observer.Posts, 1);

    // One second short of the five minutes: 300 - 299 leaves 1 second, no day has passed and
    // nothing more has been posted.
    Seconds(*game, 299);
    EXPECT_EQ(game->Speed(), GameSpeed::Zero);
    EXPECT_EQ(effect->GetTimeRemain(), TimeSpan(1s));
    EXPECT_EQ(game->Days(), 0);
    EXPECT_EQ(game->Observer.Posts, 1);

    // The remaining time reaches zero in this frame, so the waiting task sets Normal and posts the
    // second update.
    Seconds(*game, 1);
    EXPECT_EQ(game->Speed(), GameSpeed::Normal);
    EXPECT_FALSE(game->TheTicker->IsPaused());
    EXPECT_EQ(game->Observer.Posts, 2);
    // Days count again from here, one a second, and the finished task posts nothing further.
    Seconds(*game, 3);
    EXPECT_EQ(game->Days(), 3);
    EXPECT_EQ(game->Observer.Posts, 2);
}

TEST_F(SpeedUpTest, ThePauseEndsByTheServerClockEvenWhenFramesLag) {
    auto game = NewGame();
    game->Manager->SetSpeed(GameSpeed::Zero);
    m_Clock->Advance(10min);  // the app was in the background
    // One short frame is enough, because the task compares the fire time with the server clock and
    // does not add up frame times.
    m_Engine.Tick(0.016f);
    EXPECT_EQ(game->Speed(), GameSpeed::Normal);
}

TEST_F(SpeedUpTest, PauseIsRefusedWithoutTheServerClock) {
    m_Clock->SetAvailable(false);
    auto game = NewGame();
    EXPECT_FALSE(game->Manager->IsSpeedAvailable(GameSpeed::Zero));
    game->Manager->SetSpeed(GameSpeed::Zero);
    EXPECT_EQ(game->Speed(), GameSpeed::Normal);
    EXPECT_FALSE(game->TheTicker->IsPaused());
    // SetSpeed returns before it touches the switcher, the timer or the dispatcher, so a refused
    // pause is not announced.
    EXPECT_EQ(game->Observer.Posts, 0);
}

TEST_F(SpeedUpTest, NormalDuringAPauseStopsTheTimerAndTheTask) {
    auto game = NewGame();
    auto effect = game->Container.Resolve<SpeedUpEffectTimer>();
    game->Manager->SetSpeed(GameSpeed::Zero);
    Seconds(*game, 60);
    game->Manager->SetSpeed(GameSpeed::Normal);
    EXPECT_FALSE(effect->IsStarted());
    EXPECT_FALSE(game->TheTicker->IsPaused());
    // One post for the pause and one for the return to Normal.
    EXPECT_EQ(game->Observer.Posts, 2);
    // A task still waiting would bring Normal back when the five minutes were up.
    game->Container.Resolve<GameSpeedSwitcher>()->SetSpeed(GameSpeed::First);
    // First was set on the switcher directly, because the manager's SetSpeed would stop a leftover
    // task itself and hide it. 300 seconds at ten days each give the 3000 days below.
    Seconds(*game, 300);
    EXPECT_EQ(game->Speed(), GameSpeed::First);
    EXPECT_EQ(game->Days(), 3000);
}

TEST_F(SpeedUpTest, ChoosingThePauseAgainStartsItsFiveMinutesAnew) {
    auto game = NewGame();
    game->Manager->SetSpeed(GameSpeed::Zero);
    Seconds(*game, 200);
    game->Manager->SetSpeed(GameSpeed::Zero);
    // 400 seconds after the first choice the pause still holds, since its time was restarted at
    // 200 and now ends at 500.
    Seconds(*game, 200);
    EXPECT_EQ(game->Speed(), GameSpeed::Zero);
    // Reaches second 500. A single Normal also has to release the ticker, although the pause was
    // chosen twice.
    Seconds(*game, 100);
    EXPECT_EQ(game->Speed(), GameSpeed::Normal);
    EXPECT_FALSE(game->TheTicker->IsPaused());
}

TEST_F(SpeedUpTest, FirstThenPauseThenNormalLeavesTheLoopAsItWas) {
    auto game = NewGame();
    game->Manager->SetSpeed(GameSpeed::First);
    // The ticker keeps its scale of 10.0 under this pause, so the later Normal has both the pause
    // and the scale to undo.
    game->Manager->SetSpeed(GameSpeed::Zero);
    Seconds(*game, 10);
    game->Manager->SetSpeed(GameSpeed::Normal);
    EXPECT_FALSE(game->TheTicker->IsPaused());
    EXPECT_DOUBLE_EQ(game->TheTicker->TimeScale(), 1.0);
    EXPECT_EQ(game->Days(), 0);
}

TEST_F(SpeedUpTest, LosingServerSyncEndsARunningPauseWithinAFrame) {
    auto game = NewGame();
    game->Manager->SetSpeed(GameSpeed::Zero);
    Seconds(*game, 10);
    for (auto& handler : game->Container.ResolveAll<TimeUtils::IServerTimeHandler>()) {
        // A sync report leaves the pause alone.
        handler->OnSynced(Now);
        EXPECT_EQ(game->Speed(), GameSpeed::Zero);
        // Drops the fire time and nothing else; the speed stays Zero until the next engine tick
        // lets the waiting task see that the timer no longer runs.
        handler->OnOutOfSync();
    }
    EXPECT_FALSE(game->Container.Resolve<SpeedUpServerTimer>()->IsStarted());
    m_Engine.Tick(0.016f);
    EXPECT_EQ(game->Speed(), GameSpeed::Normal);
    EXPECT_FALSE(game->TheTicker->IsPaused());
    // One post for the pause and one from the task that ended it.
    EXPECT_EQ(game->Observer.Posts, 2);
}

TEST_F(SpeedUpTest, NewLifeAndLastChanceRunAtNormalSpeed) {
    // Both speeds are tried because they leave different things to undo: Zero a pause and a timer,
    // First a time scale.
    for (GameSpeed speed : {GameSpeed::Zero, GameSpeed::First}) {
        auto game = NewGame();
        game->Manager->SetSpeed(speed);
        game->SaveHandler->Restart(SaveSystem::RestartSettings{});
        EXPECT_EQ(game->Speed(), GameSpeed::Normal);
        EXPECT_FALSE(game->Container.Resolve<SpeedUpEffectTimer>()->IsStarted());

        // Chosen again, so that the resurrection has a speed of its own to reset after the restart
        // has already brought back Normal.
        game->Manager->SetSpeed(speed);
        auto handlers = game->Container.ResolveAll<GameCore::IResurrectionHandler>();
        ASSERT_EQ(handlers.size(), 1u);
        handlers[0]->OnResurrection(GameCore::ResurrectionSource::Video);
        EXPECT_EQ(game->Speed(), GameSpeed::Normal);
        EXPECT_FALSE(game->TheTicker->IsPaused());
        EXPECT_DOUBLE_EQ(game->TheTicker->TimeScale(), 1.0);
    }
}

TEST_F(SpeedUpTest, RecordHoldsTheSpeedNameAndTheFireTime) {
    auto game = NewGame();
    EXPECT_EQ(SaveSystem::testing::SaveOf(*game->SaveHandler),
              Json::parse(R"({"SpeedUp":{"Speed":"Normal","FinishTimeStamp":0}})"));
    // The fire time is the start of the clock plus five minutes: 1700000000 + 300 = 1700000300.
    game->Manager->SetSpeed(GameSpeed::Zero);
    EXPECT_EQ(SaveSystem::testing::SaveOf(*game->SaveHandler),
              Json::parse(R"({"SpeedUp":{"Speed":"Zero","FinishTimeStamp":1700000300}})"));
    // First is untimed, so choosing it stops the pause's timer and the stamp goes back to 0.
    game->Manager->SetSpeed(GameSpeed::First);
    EXPECT_EQ(SaveSystem::testing::SaveOf(*game->SaveHandler),
              Json::parse(R"({"SpeedUp":{"Speed":"First","FinishTimeStamp":0}})"));
}

TEST_F(SpeedUpTest, OnlyARunningTimedPauseSurvivesAReload) {
    struct Case {
        const char* Name;
        GameSpeed Saved;
        // Time spent in the chosen speed before saving; it uses up part of a pause.
        int SecondsBeforeSave;
        // Time that passes on the server clock between the save and the load, with no game
        // running.
        std::chrono::seconds Closed;
        bool ClockAtLoad;
        GameSpeed Loaded;
        TimeSpan Remain;
    };
    // In the first case 300 - 180 - 60 seconds leave one minute. In the second, six minutes away
    // outlast the five-minute pause. Ten times speed is saved without a fire time, so nothing can
    // keep it at the load.
    const Case cases[] = {
        {"pause, back a minute later", GameSpeed::Zero, 180, 1min, true, GameSpeed::Zero, 1min},
        {"pause, back after its end", GameSpeed::Zero, 0, 6min, true, GameSpeed::Normal, 0s},
        {"pause, no clock at load", GameSpeed::Zero, 0, 1min, false, GameSpeed::Normal, 0s},
        {"ten times", GameSpeed::First, 0, 1min, true, GameSpeed::Normal, 0s},
        {"normal", GameSpeed::Normal, 0, 1min, true, GameSpeed::Normal, 0s},
    };
    for (const auto& c : cases) {
        // The clock is shared by all cases, so the time and availability left by the last one are
        // reset first.
        m_Clock->SetUnixSeconds(Now);
        m_Clock->SetAvailable(true);
        Json save;
        {
            // The scope destroys this game before the next one is made, so the save alone carries
            // state over.
            auto before = NewGame();
            before->Manager->SetSpeed(c.Saved);
            Seconds(*before, c.SecondsBeforeSave);
            save = SaveSystem::testing::SaveOf(*before->SaveHandler);
        }
        m_Clock->Advance(c.Closed);
        m_Clock->SetAvailable(c.ClockAtLoad);
        auto after = NewGame();
        SaveSystem::testing::LoadInto(*after->SaveHandler, save);
        EXPECT_EQ(after->Speed(), c.Loaded) << c.Name;
        EXPECT_EQ(after->TheTicker->IsPaused(), c.Loaded == GameSpeed::Zero) << c.Name;
        // A restored pause also shows 1.0, since pausing does not touch the scale of the new
        // game's ticker.
        EXPECT_DOUBLE_EQ(after->TheTicker->TimeScale(), 1.0) << c.Name;
        auto effect = after->Container.Resolve<SpeedUpEffectTimer>();
        // Without a clock at the load the restored fire time is dropped, so no time remains,
        // although four minutes were left by then.
        EXPECT_EQ(effect->GetTimeRemain(), c.Remain) << c.Name;
        // A load changes the speed without posting an update.
        EXPECT_EQ(after->Observer.Posts, 0) << c.Name;
        if (c.Loaded == GameSpeed::Zero) {
            m_Clock->SetAvailable(true);
            // A minute was left at the load: after 59 seconds the pause still holds, and one more
            // second ends it. This shows that the load also started the reset task.
            Seconds(*after, 59);
            EXPECT_EQ(after->Speed(), GameSpeed::Zero) << c.Name;
            Seconds(*after, 1);
            EXPECT_EQ(after->Speed(), GameSpeed::Normal) << c.Name;
            EXPECT_FALSE(after->TheTicker->IsPaused()) << c.Name;
        } else {
            EXPECT_FALSE(effect->IsRunning()) << c.Name;
        }
    }
}

TEST_F(SpeedUpTest, DamagedOrMissingRecordsLoadAsNormalWithoutATimer) {
    // A stamp of -5 or 0 starts no timer, and the largest 64-bit value lies above MaxTimeStamp. A
    // stamp still in the future does not help either when the speed beside it has the wrong type.
    const char* saves[] = {
        R"({})",
        R"({"SpeedUp":null})",
        R"({"SpeedUp":{"Speed":3,"FinishTimeStamp":1700000100}})",
        R"({"SpeedUp":{"Speed":"Zero","FinishTimeStamp":"soon"}})",
        R"({"SpeedUp":{"Speed":"Zero","FinishTimeStamp":-5}})",
        R"({"SpeedUp":{"Speed":"Zero","FinishTimeStamp":0}})",
        R"({"SpeedUp":{"Speed":"Zero","FinishTimeStamp":9223372036854775807}})",
        R"({"SpeedUp":{"Speed":"Fast","FinishTimeStamp":0}})",
    };
    for (const char* text : saves) {
        auto game = NewGame();
        // Start from First, so a load that left the old speed in place would fail the checks.
        game->Manager->SetSpeed(GameSpeed::First);
        SaveSystem::testing::LoadInto(*game->SaveHandler, Json::parse(text));
        EXPECT_EQ(game->Speed(), GameSpeed::Normal) << text;
        EXPECT_FALSE(game->TheTicker->IsPaused()) << text;
        EXPECT_DOUBLE_EQ(game->TheTicker->TimeScale(), 1.0) << text;
        EXPECT_FALSE(game->Container.Resolve<SpeedUpEffectTimer>()->IsRunning()) << text;
    }
}

TEST_F(SpeedUpTest, LowerCaseSpeedNameWithARunningTimerLoadsThatSpeed) {
    auto game = NewGame();
    // The stamp lies 100 seconds after the start of the clock, and that is the time that remains.
    SaveSystem::testing::LoadInto(
        *game->SaveHandler, Json::parse(R"({"SpeedUp":{"Speed":"zero","FinishTimeStamp":1700000100}})"));
    EXPECT_EQ(game->Speed(), GameSpeed::Zero);
    EXPECT_EQ(game->Container.Resolve<SpeedUpEffectTimer>()->GetTimeRemain(), TimeSpan(100s));
}

TEST_F(SpeedUpTest, PanelTapFollowsTheSpeedUpMachineAndTheServerClock) {
    struct Case {
        const char* Name;
        bool Booster;
        bool Clock;
        GameSpeed Tapped;
        std::vector<std::string> Hints;
        std::vector<std::string> Dialogs;
        GameSpeed SpeedAfter;
    };
    // The clock counts before the machine, so a pause without it gives the connection hint in both
    // cases. First has no timer and passes without a clock. Normal opens its dialog even though
    // the game already runs at Normal.
    const Case cases[] = {
        {"pause without machine", false, true, GameSpeed::Zero, {}, {"OldPauseTime"}, GameSpeed::Normal},
        {"normal without machine", false, true, GameSpeed::Normal, {}, {"OldResumeTime"}, GameSpeed::Normal},
        {"x10 without machine",
         false,
         true,
         GameSpeed::First,
         {"GUI/NeedSpeedUpMachine"},
         {},
         GameSpeed::Normal},
        {"pause without clock", false, false, GameSpeed::Zero, {"GUI/NoConnection"}, {}, GameSpeed::Normal},
        {"pause with machine", true, true, GameSpeed::Zero, {}, {}, GameSpeed::Zero},
        {"x10 with machine", true, true, GameSpeed::First, {}, {}, GameSpeed::First},
        {"x10 with machine, no clock", true, false, GameSpeed::First, {}, {}, GameSpeed::First},
        {"pause with machine, no clock",
         true,
         false,
         GameSpeed::Zero,
         {"GUI/NoConnection"},
         {},
         GameSpeed::Normal},
    };
    for (const auto& c : cases) {
        // Set in each case, since the clock is shared and the last case may have switched it off.
        m_Clock->SetAvailable(c.Clock);
        auto game = NewGame({.Boosters = true, .Screens = true});
        game->Boosters->SpeedUp = c.Booster;
        auto panel = game->Container.Resolve<ISpeedUpTimePanelDelegate>();
        auto* source = reinterpret_cast<engine::RectTransform*>(0x10);  // only passed through
        panel->SetSpeed(c.Tapped, source);
        EXPECT_EQ(game->Hints->Shown, c.Hints) << c.Name;
        EXPECT_EQ(game->Dialogs->Opened, c.Dialogs) << c.Name;
        EXPECT_EQ(game->Speed(), c.SpeedAfter) << c.Name;
        // Source, location and pin are recorded by a shown hint, so they are compared just for the
        // cases that expect one.
        if (!c.Hints.empty()) {
            EXPECT_EQ(game->Hints->LastSource, source) << c.Name;
            EXPECT_EQ(game->Hints->LastLocation, PopUpHintLocation::Center) << c.Name;
            EXPECT_TRUE(game->Hints->LastPinned) << c.Name;
        }
    }
}

TEST_F(SpeedUpTest, WithoutBoostersAndScreensTheTapChangesNothing) {
    auto game = NewGame();
    auto panel = game->Container.Resolve<ISpeedUpTimePanelDelegate>();
    // Without boosters the machine counts as off, so each tap ends in a hint or a dialog, and with
    // neither bound nothing happens. The null source goes no further.
    for (GameSpeed speed : {GameSpeed::Zero, GameSpeed::First, GameSpeed::Normal}) {
        panel->SetSpeed(speed, nullptr);
    }
    EXPECT_EQ(game->Speed(), GameSpeed::Normal);
    auto dialog = game->Container.Resolve<ISpeedUpTimeDialogDelegate>();
    EXPECT_FALSE(dialog->HasUnlimitedUse());
}

TEST_F(SpeedUpTest, PanelShowsOtherSpeedsAndTenTimesOnlyWithTheMachine) {
    struct Case {
        GameSpeed Current;
        bool Booster;
        GameSpeed Asked;
        bool Active;
        bool Interactable;
    };
    // First without the machine looks inactive yet can be tapped, which lets the tap lead to the
    // hint. The current speed is neither active nor tappable, with or without the machine.
    const Case cases[] = {
        {GameSpeed::Normal, false, GameSpeed::Normal, false, false},
        {GameSpeed::Normal, false, GameSpeed::Zero, true, true},
        {GameSpeed::Normal, false, GameSpeed::First, false, true},
        {GameSpeed::Normal, true, GameSpeed::First, true, true},
        {GameSpeed::First, true, GameSpeed::First, false, false},
        {GameSpeed::First, true, GameSpeed::Normal, true, true},
        {GameSpeed::Zero, false, GameSpeed::Normal, true, true},
        {GameSpeed::Zero, false, GameSpeed::Zero, false, false},
    };
    for (const auto& c : cases) {
        auto game = NewGame({.Boosters = true});
        game->Boosters->SpeedUp = c.Booster;
        // Bypasses the availability check and the timer, so the current speed is set whatever the
        // clock says and has no time limit.
        game->Manager->SetSpeedPermanently(c.Current);
        auto panel = game->Container.Resolve<ISpeedUpTimePanelDelegate>();
        const std::string name =
            GameSpeedNames::ToString(c.Current) + " asked " + GameSpeedNames::ToString(c.Asked);
        EXPECT_EQ(panel->IsActive(c.Asked), c.Active) << name;
        EXPECT_EQ(panel->IsInteractable(c.Asked), c.Interactable) << name;
    }
}

TEST_F(SpeedUpTest, PanelTimerAndDialogDurationsFollowTheEffectTimer) {
    auto game = NewGame({.Boosters = true});
    auto panel = game->Container.Resolve<ISpeedUpTimePanelDelegate>();
    auto dialog = game->Container.Resolve<ISpeedUpTimeDialogDelegate>();
    EXPECT_EQ(dialog->GetLimitedUseDuration(GameSpeed::Zero), ProjectUtils::Duration::Minutes(5));
    // Zero here stands for no time limit, as First and Normal are untimed.
    EXPECT_EQ(dialog->GetLimitedUseDuration(GameSpeed::First), ProjectUtils::Duration::Zero);
    EXPECT_EQ(dialog->GetLimitedUseDuration(GameSpeed::Normal), ProjectUtils::Duration::Zero);
    EXPECT_TRUE(dialog->IsLimitedUseAvailable(GameSpeed::Zero));
    EXPECT_FALSE(dialog->HasUnlimitedUse());
    // The dialog asks the booster on each call, so the switch shows without a new dialog.
    game->Boosters->SpeedUp = true;
    EXPECT_TRUE(dialog->HasUnlimitedUse());

    EXPECT_FALSE(panel->IsTimerRunning());
    game->Manager->SetSpeed(GameSpeed::Zero);
    // No engine tick is needed: the remaining time is worked out from the clock when asked, 5:00 -
    // 0:01 = 4:59.
    game->Clock->Advance(1s);
    EXPECT_TRUE(panel->IsTimerRunning());
    EXPECT_EQ(panel->GetTimeRemain(), TimeSpan(4min + 59s));

    // The same clock the game holds. Without it a pause is no longer on offer, while untimed First
    // still is.
    m_Clock->SetAvailable(false);
    EXPECT_FALSE(dialog->IsLimitedUseAvailable(GameSpeed::Zero));
    EXPECT_TRUE(dialog->IsLimitedUseAvailable(GameSpeed::First));
}

TEST_F(SpeedUpTest, VideoRewardsAndTicketPriceServeThePauseAndTenTimesLocations) {
    auto game = NewGame();
    auto activators = game->Container.ResolveAll<Ads::IRewardedVideoRewardActivator>();
    // Asserted, not just expected, because the lines below index both activators; their order is
    // the one in which the container returns them.
    ASSERT_EQ(activators.size(), 2u);
    EXPECT_EQ(activators[0]->Locations(), std::vector{Ads::RewardedVideoLocation::TimeStop});
    EXPECT_EQ(activators[1]->Locations(), std::vector{Ads::RewardedVideoLocation::TimeSpeedUp});
    EXPECT_EQ(static_cast<int>(Ads::RewardedVideoLocation::TimeStop), 9);
    EXPECT_EQ(static_cast<int>(Ads::RewardedVideoLocation::TimeSpeedUp), 29);

    // The tickets flag differs between the two calls and makes no difference to either reward.
    activators[0]->Activate(Ads::RewardedVideoLocation::TimeStop, "", true);
    EXPECT_EQ(game->Speed(), GameSpeed::Zero);
    EXPECT_TRUE(game->Container.Resolve<SpeedUpEffectTimer>()->IsRunning());
    activators[1]->Activate(Ads::RewardedVideoLocation::TimeSpeedUp, "", false);
    EXPECT_EQ(game->Speed(), GameSpeed::First);
    // The second reward replaces the pause and also stops its timer.
    EXPECT_FALSE(game->Container.Resolve<SpeedUpEffectTimer>()->IsStarted());

    auto costs = game->Container.ResolveAll<Ads::ITicketsCostComponent>();
    ASSERT_EQ(costs.size(), 1u);
    EXPECT_EQ(costs[0]->Locations(),
              (std::vector{Ads::RewardedVideoLocation::TimeStop, Ads::RewardedVideoLocation::TimeSpeedUp}));
    // The price is one ticket; the request and its item do not change it.
    EXPECT_EQ(costs[0]->GetRequiredTicketsCount({Ads::RewardedVideoLocation::TimeSpeedUp, "x"}), 1u);
}

TEST_F(SpeedUpTest, InstallerBindsOneSharedTimerAndOneOfEachHandler) {
    auto game = NewGame();
    // The save and server time handlers hold the timer as SpeedUpServerTimer, the effect timer as
    // ITimer. With two objects a restored or dropped fire time would not reach the effect timer.
    EXPECT_EQ(game->Container.Resolve<ITimer>(), game->Container.Resolve<SpeedUpServerTimer>());
    EXPECT_EQ(game->Container.ResolveAll<SaveSystem::ISaveHandler>().size(), 1u);
    EXPECT_EQ(game->Container.ResolveAll<TimeUtils::IServerTimeHandler>().size(), 1u);
    // Resolving twice has to give the same switcher, since the current speed is kept there for the
    // manager and the panel alike.
    EXPECT_EQ(game->Container.Resolve<GameSpeedSwitcher>(), game->Container.Resolve<GameSpeedSwitcher>());
}

TEST_F(SpeedUpTest, WithoutAServerClockEveryPauseIsRefused) {
    // Put together by hand because SpeedUpGame binds a server clock in every case.
    auto container = std::make_unique<di::Container>();
    auto calendar = std::make_shared<GameCore::Calendar>();
    auto loop = std::make_shared<GameCore::GameLoop>(calendar, std::make_shared<NeverOver>());
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    container->Bind<ProjectUtils::Worker>().FromInstance(ProjectUtils::Worker::Create(m_Engine));
    container->Bind<ProjectUtils::UpdateDispatcher>().FromInstance(dispatcher);
    container->Bind<Ticker>().FromInstance(std::make_shared<Ticker>(
        std::make_shared<GameCore::GameLoopExecutor>(loop, 1.0), calendar, dispatcher));
    container->Install<SpeedUpTimeInstaller>();
    auto manager = container->Resolve<SpeedUpManager>();
    manager->SetSpeed(GameSpeed::Zero);
    EXPECT_EQ(manager->GetCurrentSpeed(), GameSpeed::Normal);
    // An untimed speed works without a clock. It also sets up the load below, which has to replace
    // First.
    manager->SetSpeed(GameSpeed::First);
    EXPECT_EQ(manager->GetCurrentSpeed(), GameSpeed::First);
    auto handler = container->ResolveAll<SaveSystem::ISaveHandler>().at(0);
    SaveSystem::testing::LoadInto(
        *handler, Json::parse(R"({"SpeedUp":{"Speed":"Zero","FinishTimeStamp":1700000100}})"));
    // The record's fire time is accepted by the timer, but Zero is not available without a clock,
    // so the manager stops the timer and loads Normal.
    EXPECT_EQ(manager->GetCurrentSpeed(), GameSpeed::Normal);
}

}  // namespace
}  // namespace GameView
