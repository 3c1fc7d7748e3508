/*
 * Checks how pauses become session statuses, first on a bare dispatcher with a fake clock, then
 * through the engine with the pause watcher and the task runner attached. Handlers and tasks write
 * to one journal, so the checks cover the order across both as well as the content. In the engine
 * tests, handlers are registered before StartApplication, whose frame delivers the first resume.
 * Away then plays a pause of a given length, and Take returns and empties what was recorded.
 */
#include "frame/session/SessionDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frame/Worker.h"
#include "frame/session/ApplicationPauseBehaviour.h"
#include "frame/session/SessionHandlersInstaller.h"
#include "frame/session/SessionTaskBehaviour.h"
#include "platform/testing/FakeClocks.h"

namespace ProjectUtils {
namespace {

using Lines = std::vector<std::string>;

std::string ToText(SessionStatus status) {
    switch (status) {
        case SessionStatus::SessionResumed:
            return "SessionResumed";
        case SessionStatus::SessionRestarted:
            return "SessionRestarted";
        case SessionStatus::ApplicationRestarted:
            return "ApplicationRestarted";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

class RecordingHandler : public ISessionHandler {
public:
    RecordingHandler(std::string name, Lines& journal) : m_Name(std::move(name)), m_Journal(journal) {}
    void OnResumeSession(SessionStatus status) override {
        m_Journal.push_back(m_Name + ".Resume:" + ToText(status));
    }
    void OnPauseSession() override { m_Journal.push_back(m_Name + ".Pause"); }

private:
    std::string m_Name;
    Lines& m_Journal;
};

// Writes "<name>:start" when started and "<name>:stopped" when its sequence is destroyed early.
struct StopWitness {
    std::string Name;
    Lines* Journal;
    bool Finished = false;
    // The witness is a local of the coroutine, so this runs when the coroutine's frame is
    // destroyed, which is how a test sees that a task was stopped.
    ~StopWitness() {
        if (!Finished) {
            Journal->push_back(Name + ":stopped");
        }
    }
};

// Takes the name by value, so the coroutine keeps its own copy across its yields; the journal is
// only referenced and must outlive the routine. The loop has no exit, so the sequence ends only
// when its owner drops it.
engine::Routine EndlessTask(std::string name, Lines& journal) {
    StopWitness witness{name, &journal};
    journal.push_back(name + ":start");
    while (true) {
        co_yield engine::WaitForSecondsRealtime{1.0f};
    }
}

// A task whose restart wish is set by the test; each Start returns a new, independent sequence.
class FakeTask : public ISessionTask {
public:
    FakeTask(std::string name, bool restart, Lines& journal)
        : m_Name(std::move(name)), m_Restart(restart), m_Journal(journal) {}
    bool ShouldRestartOnResume() const override { return m_Restart; }
    engine::Routine Start() override { return EndlessTask(m_Name, m_Journal); }

private:
    std::string m_Name;
    bool m_Restart;
    Lines& m_Journal;
};

class SessionsTest : public ::testing::Test {
protected:
    SessionsTest() {
        engine.GetScenes().Register("Game", [](engine::Scene&) {});
        engine.GetScenes().Load("Game");
        worker = Worker::Create(engine);
    }

    // What the project initialiser does: the bound handlers first, then the task runner last, then
    // the pause watcher; the watcher starts with the next frame.
    void StartApplication(std::vector<std::shared_ptr<ISessionTask>> tasks) {
        auto& controllers = worker->GetTargetGameObject();
        auto* runner = controllers.AddComponent<SessionTaskBehaviour>(std::move(tasks));
        // Added after the handlers the test has registered, so these hear of a resume before the
        // tasks are restarted. The dispatcher keeps just the raw pointer; the component belongs to
        // the game object.
        dispatcher->AddHandler(runner);
        controllers.AddComponent<ApplicationPauseBehaviour>(dispatcher);
        engine.Tick(1.0f / 60.0f);
    }

    // The clock moves between the two notices, so the whole move counts as time away. A negative
    // number sets the clock back.
    void Away(std::int64_t seconds) {
        engine.SetApplicationPause(true);
        clock->Advance(seconds);
        engine.SetApplicationPause(false);
    }

    Lines Take() { return std::exchange(journal, {}); }

    std::shared_ptr<platform::testing::FakeLocalClock> clock =
        std::make_shared<platform::testing::FakeLocalClock>(1'700'000'000);
    std::shared_ptr<SessionDispatcher> dispatcher =
        std::make_shared<SessionDispatcher>(clock, SessionDispatcher::MaxSuspendDuration);
    // Declared before the engine and so destroyed after it: task sequences still running at the
    // end write their last line while the engine goes down.
    Lines journal;
    RecordingHandler first{"first", journal};
    RecordingHandler second{"second", journal};
    engine::Engine engine;
    std::shared_ptr<Worker> worker;
};

TEST(SessionStatusTest, OnlyAPlainResumeIsNotANewSession) {
    EXPECT_FALSE(IsNewSession(SessionStatus::SessionResumed));
    EXPECT_TRUE(IsNewSession(SessionStatus::SessionRestarted));
    EXPECT_TRUE(IsNewSession(SessionStatus::ApplicationRestarted));
}

// The null clock is refused at construction, so no later call has to check for it.
TEST(SessionDispatcherTest, RequiresAClock) {
    EXPECT_THROW(SessionDispatcher(nullptr, SessionDispatcher::MaxSuspendDuration), std::invalid_argument);
}

// The limit is 300 s: 299 is still the same session and 300 is already a new one. A negative
// difference also starts a new session, however small, because the real length of the pause is
// then unknown; 10 - 3600 gives -3590.
TEST(SessionDispatcherTest, StatusFollowsThePauseLength) {
    struct Case {
        const char* Name;
        std::int64_t ClockMove;
        SessionStatus Expected;
    };
    const Case cases[] = {
        {"10 s", 10, SessionStatus::SessionResumed},
        {"4:59", 4 * 60 + 59, SessionStatus::SessionResumed},
        {"exactly 5:00", 5 * 60, SessionStatus::SessionRestarted},
        {"one hour", 3600, SessionStatus::SessionRestarted},
        {"no time at all", 0, SessionStatus::SessionResumed},
        {"clock set back an hour in a 10 s pause", 10 - 3600, SessionStatus::SessionRestarted},
        {"clock set back by one second", -1, SessionStatus::SessionRestarted},
    };
    for (const Case& c : cases) {
        auto clock = std::make_shared<platform::testing::FakeLocalClock>(1'700'000'000);
        SessionDispatcher dispatcher(clock, SessionDispatcher::MaxSuspendDuration);
        // Before the first pause there is no reading to compare with, whatever the clock says.
        EXPECT_EQ(dispatcher.GetStatus(), SessionStatus::ApplicationRestarted) << c.Name;
        dispatcher.OnPause();
        clock->Advance(c.ClockMove);
        EXPECT_EQ(dispatcher.GetStatus(), c.Expected) << c.Name;
    }
}

TEST(SessionDispatcherTest, AStandardTimeSwitchDuringAPauseIsNoClockMove) {
    // 10 s away while the wall clock falls back an hour: the device's UTC time only moved 10 s.
    auto clock = std::make_shared<platform::testing::FakeLocalClock>(1'700'000'000, 2 * 3600);
    SessionDispatcher dispatcher(clock, SessionDispatcher::MaxSuspendDuration);
    dispatcher.OnPause();
    clock->Advance(10);
    // The offset drops from two hours to one, so local time moves by 10 - 3600 = -3590 s. A
    // dispatcher that compared local times would take this for a clock set back and report
    // SessionRestarted.
    clock->SetUtcOffset(3600);
    EXPECT_EQ(dispatcher.GetStatus(), SessionStatus::SessionResumed);
}

TEST(SessionDispatcherTest, HandlersAreCalledInRegistrationOrderAndEachOnce) {
    auto clock = std::make_shared<platform::testing::FakeLocalClock>(100);
    SessionDispatcher dispatcher(clock, SessionDispatcher::MaxSuspendDuration);
    Lines journal;
    RecordingHandler a("a", journal), b("b", journal), c("c", journal);
    dispatcher.AddHandler(&b);
    dispatcher.AddHandler(&a);
    // The second registration of b neither moves it behind a nor makes it hear anything twice.
    dispatcher.AddHandler(&b);
    dispatcher.AddHandler(&c);
    dispatcher.RemoveHandler(&c);
    // The clock stands still between pause and resume; zero seconds away is a plain resume.
    dispatcher.OnPause();
    dispatcher.OnResume();
    EXPECT_EQ(journal, (Lines{"b.Pause", "a.Pause", "b.Resume:SessionResumed", "a.Resume:SessionResumed"}));
}

TEST_F(SessionsTest, RegistrarAddsBoundHandlersInBindingOrderBeforeTheTaskRunner) {
    di::Container container;
    container.Bind<SessionDispatcher>().FromInstance(dispatcher);
    container.Bind<ISessionHandler>().FromInstance(std::make_shared<RecordingHandler>("save", journal));
    container.Bind<ISessionHandler>().FromInstance(
        std::make_shared<RecordingHandler>("timeInPause", journal));
    container.Bind<ISessionHandler>().FromInstance(
        std::make_shared<RecordingHandler>("notifications", journal));
    container.Bind<SessionHandlersInstaller>().AsSingle().NonLazy();
    // Creates the installer now, which has to register the three bound handlers before
    // StartApplication adds the task runner and ticks the first frame.
    container.ResolveNonLazy();

    // No tasks, so the runner is registered but writes nothing to the journal.
    StartApplication({});
    Away(60);
    EXPECT_EQ(Take(), (Lines{"save.Resume:ApplicationRestarted", "timeInPause.Resume:ApplicationRestarted",
                             "notifications.Resume:ApplicationRestarted", "save.Pause", "timeInPause.Pause",
                             "notifications.Pause", "save.Resume:SessionResumed",
                             "timeInPause.Resume:SessionResumed", "notifications.Resume:SessionResumed"}));
}

// On an application start both tasks begin, whether or not they ask for a restart on resume, and
// they do so in list order after the handler has been told.
TEST_F(SessionsTest, TheFirstFrameIsAnApplicationStartThatStartsEveryTask) {
    dispatcher->AddHandler(&first);
    StartApplication({std::make_shared<FakeTask>("autosave", true, journal),
                      std::make_shared<FakeTask>("mail", false, journal)});
    EXPECT_EQ(Take(), (Lines{"first.Resume:ApplicationRestarted", "autosave:start", "mail:start"}));
}

TEST_F(SessionsTest, AShortPauseRestartsOnlyTheTasksThatAskForIt) {
    dispatcher->AddHandler(&first);
    StartApplication({std::make_shared<FakeTask>("autosave", true, journal),
                      std::make_shared<FakeTask>("mail", false, journal)});
    Take();
    // One second under the limit, so the session goes on, yet the autosave task is restarted. Its
    // old sequence is destroyed before the new one starts, so the two never run side by side.
    Away(4 * 60 + 59);
    EXPECT_EQ(Take(),
              (Lines{"first.Pause", "first.Resume:SessionResumed", "autosave:stopped", "autosave:start"}));
    // At the limit the session is a new one, but the mail task is still left alone: it is tied to
    // the application start, not to the session.
    Away(5 * 60);
    EXPECT_EQ(Take(),
              (Lines{"first.Pause", "first.Resume:SessionRestarted", "autosave:stopped", "autosave:start"}));
}

TEST_F(SessionsTest, RepeatedNoticesWithTheSameFlagAreIgnored) {
    dispatcher->AddHandler(&first);
    dispatcher->AddHandler(&second);
    StartApplication({});
    Take();
    // The watcher begins as not paused, so this notice changes nothing and no handler hears of it.
    engine.SetApplicationPause(false);  // already running
    engine.SetApplicationPause(true);
    // Dropped by the watcher before it reaches the dispatcher, so the time of the first pause
    // notice stays the one that counts.
    engine.SetApplicationPause(true);
    clock->Advance(10);
    engine.SetApplicationPause(false);
    EXPECT_EQ(Take(), (Lines{"first.Pause", "second.Pause", "first.Resume:SessionResumed",
                             "second.Resume:SessionResumed"}));
}

TEST_F(SessionsTest, APauseBeforeTheFirstFrameStillBeginsWithTheApplicationStart) {
    dispatcher->AddHandler(&first);
    auto& controllers = worker->GetTargetGameObject();
    auto* runner = controllers.AddComponent<SessionTaskBehaviour>(
        std::vector<std::shared_ptr<ISessionTask>>{std::make_shared<FakeTask>("mail", false, journal)});
    dispatcher->AddHandler(runner);
    controllers.AddComponent<ApplicationPauseBehaviour>(dispatcher);
    // Arrives before the watcher has started, so it is remembered there but not passed on, and the
    // dispatcher takes no clock reading.
    engine.SetApplicationPause(true);
    clock->Advance(600);
    engine.Tick(1.0f / 60.0f);
    EXPECT_TRUE(Take().empty());
    // With no reading taken, the 600 s that passed do not count: the status is
    // ApplicationRestarted and not SessionRestarted, which is what makes the mail task start.
    engine.SetApplicationPause(false);
    EXPECT_EQ(Take(), (Lines{"first.Resume:ApplicationRestarted", "mail:start"}))
        << "the tasks that run once per application start are not lost";
    // From here on pauses are ordinary ones: 10 s resume the session, and the mail task, already
    // running, is not started again.
    Away(10);
    EXPECT_EQ(Take(), (Lines{"first.Pause", "first.Resume:SessionResumed"}));
}

TEST_F(SessionsTest, TheDeviceClockSetBackDuringAShortPauseStartsANewSession) {
    dispatcher->AddHandler(&first);
    StartApplication({});
    Take();
    // The clock ends 3590 s before the pause. Handlers get SessionRestarted, just as after a long
    // absence, so they need no case of their own for a changed clock.
    Away(10 - 3600);
    EXPECT_EQ(Take(), (Lines{"first.Pause", "first.Resume:SessionRestarted"}));
}

}  // namespace
}  // namespace ProjectUtils
