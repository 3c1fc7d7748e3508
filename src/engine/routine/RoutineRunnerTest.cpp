/*
 * Ticks a whole Engine frame by frame and checks in which frame, and at which point of it, a
 * suspended routine goes on. The fixture supplies an engine with one object and its host
 * component; tests start routines on the host, or on the engine itself for a routine of no
 * component. Order within a frame is read from the journal, which Take hands over and empties, so
 * each check sees just what was added since the last one. Failures inside routines are read from
 * the captured log instead of being thrown at the test.
 */
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/testing/Journal.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::LogCapture;
using testing::Recorder;

class Host : public Behaviour {};

// An operation that finishes when the test sets Done, so the frame of completion is chosen by hand
// and does not depend on time.
class FakeOperation : public AsyncOperation {
public:
    bool IsDone() const override { return Done; }
    float GetProgress() const override { return Done ? 1.0f : 0.5f; }
    bool Done = false;
};

class RoutineRunnerTest : public ::testing::Test {
protected:
    RoutineRunnerTest() {
        m_Object = m_Engine.GetScenes().GetActiveScene().CreateObject("Host");
        m_Host = m_Object->AddComponent<Host>();
    }

    // Ticks until the flag is set; the number of frames it took, or -1 after limit frames.
    int FramesUntil(const bool& flag, float dt, int limit = 50) {
        // The flag is looked at after a tick, not before, so even a flag that is already set costs
        // one frame and gives 1. It is taken by reference because a routine changes it during
        // Tick.
        for (int frame = 1; frame <= limit; ++frame) {
            m_Engine.Tick(dt);
            if (flag) {
                return frame;
            }
        }
        return -1;
    }

    // Members are destroyed in reverse order, so the engine, with its recorders and suspended
    // routines, goes before the journal they hold references to and before the log capture.
    LogCapture m_Log;
    Journal m_Journal;
    Engine m_Engine;
    GameObject* m_Object;
    Host* m_Host;
};

// Unpacks the variant to yield the concrete wait type. An Instruction of another kind matches
// neither branch, so nothing is yielded and done is set in the first step. The wait is a by-value
// parameter and lives in the coroutine frame; done is a reference and must outlive the routine.
Routine WaitThenSet(Instruction wait, bool& done) {
    if (auto* seconds = std::get_if<WaitForSeconds>(&wait)) {
        co_yield *seconds;
    } else if (auto* real = std::get_if<WaitForSecondsRealtime>(&wait)) {
        co_yield *real;
    }
    done = true;
}

// One row of the table below. Name becomes part of the generated test's name, so it must be unique
// and made of letters and digits.
struct TimedWaitCase {
    const char* Name;
    Instruction Wait;
    float TimeScale;
    float DeltaTime;
    int Frames;  // -1: still waiting after 50 frames
};

class TimedWaitTest : public RoutineRunnerTest, public ::testing::WithParamInterface<TimedWaitCase> {};

TEST_P(TimedWaitTest, ResumesOnTheExpectedFrame) {
    const TimedWaitCase& c = GetParam();
    m_Engine.GetTime().SetTimeScale(c.TimeScale);
    bool done = false;
    m_Host->StartRoutine(WaitThenSet(c.Wait, done));
    // The first step stops at the yield, so even a wait of zero seconds has not passed when
    // StartRoutine returns.
    EXPECT_FALSE(done);
    EXPECT_EQ(FramesUntil(done, c.DeltaTime), c.Frames);
}

// At 0.25 s a frame, one second takes 4 frames; at time scale 10 a frame counts 2.5 s, so one is
// enough. The 3600 s frame needs 3 frames when scaled, so a capped frame counts for at least a
// third but less than half a second. ScaledFast still passes in one frame, which means the cap
// applies before the time scale. Realtime waits ignore both scale and cap. Zero and NaN behave
// like a wait for the next frame.
INSTANTIATE_TEST_SUITE_P(
    Waits, TimedWaitTest,
    ::testing::Values(TimedWaitCase{"Scaled", WaitForSeconds{1.0f}, 1.0f, 0.25f, 4},
                      TimedWaitCase{"ScaledPaused", WaitForSeconds{1.0f}, 0.0f, 0.25f, -1},
                      TimedWaitCase{"ScaledFast", WaitForSeconds{1.0f}, 10.0f, 0.25f, 1},
                      TimedWaitCase{"ScaledZeroWaitsAFrame", WaitForSeconds{0.0f}, 1.0f, 0.25f, 1},
                      TimedWaitCase{"ScaledCappedAfterALongStop", WaitForSeconds{1.0f}, 1.0f, 3600.0f, 3},
                      TimedWaitCase{"RealtimePaused", WaitForSecondsRealtime{1.0f}, 0.0f, 0.25f, 4},
                      TimedWaitCase{"RealtimeFast", WaitForSecondsRealtime{1.0f}, 10.0f, 0.25f, 4},
                      TimedWaitCase{"RealtimeNotCapped", WaitForSecondsRealtime{1.0f}, 1.0f, 3600.0f, 1},
                      TimedWaitCase{"NotANumberWaitsAFrame", WaitForSeconds{std::nanf("")}, 1.0f, 0.25f, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RoutineRunnerTest, FirstStepRunsBeforeStartReturnsAndTheNextAfterUpdateNextFrame) {
    m_Object->AddComponent<Recorder>(m_Journal, "R");
    m_Engine.SetRenderer([this] { m_Journal.Add("render"); });
    // This tick gets the recorder's first-frame calls out of the way, and Take discards them, so
    // the lists below hold plain frames.
    m_Engine.Tick(0.1f);
    m_Journal.Take();

    RoutineHandle handle = m_Host->StartRoutine([](Journal& journal) -> Routine {
        journal.Add("step 1");
        co_yield NextFrame{};
        journal.Add("step 2");
        // Yielding nullptr waits one frame, just as NextFrame does: step 3 comes in the following
        // tick.
        co_yield nullptr;
        journal.Add("step 3");
    }(m_Journal));
    EXPECT_THAT(m_Journal.Take(), ElementsAre("step 1"));
    EXPECT_TRUE(handle.IsRunning());

    m_Engine.Tick(0.1f);
    // The resumed step falls between Update and LateUpdate, so LateUpdate and the renderer already
    // see what the routine changed in this frame.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("R.Update", "step 2", "R.LateUpdate", "render"));
    m_Engine.Tick(0.1f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("R.Update", "step 3", "R.LateUpdate", "render"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineRunnerTest, RoutineStartedDuringUpdateWaitsForTheNextFrame) {
    Recorder* r = m_Object->AddComponent<Recorder>(m_Journal, "R");
    r->RecordUpdates = false;
    r->OnUpdateDo = [this](Recorder& self) {
        // Limits the start to the first frame; without this test the second tick would start
        // another routine and add a second "first".
        if (m_Engine.GetTime().GetFrameCount() == 1) {
            self.StartRoutine([](Journal& journal) -> Routine {
                journal.Add("first");
                co_yield NextFrame{};
                journal.Add("second");
            }(m_Journal));
        }
    };
    m_Journal.Take();
    m_Engine.Tick(0.1f);
    // The start happens in Update, ahead of the same frame's resume phase. That phase must pass
    // the new routine over, or "second" would appear here already.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("R.Start", "first"));
    m_Engine.Tick(0.1f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("second"));
}

TEST_F(RoutineRunnerTest, PredicatesAreTestedOncePerFrameAfterUpdate) {
    int counter = 0;
    int calls = 0;
    bool untilDone = false;
    bool whileDone = false;
    Recorder* r = m_Object->AddComponent<Recorder>(m_Journal, "R");
    r->OnUpdateDo = [&](Recorder&) { ++counter; };
    m_Host->StartRoutine([](int& counter, int& calls, bool& done) -> Routine {
        // Capturing by reference works here because the captured names are the coroutine's
        // parameters, which live in its frame for as long as it is suspended at this yield.
        co_yield WaitUntil{[&] {
            ++calls;
            return counter >= 3;
        }};
        done = true;
    }(counter, calls, untilDone));
    m_Host->StartRoutine([](int& counter, bool& done) -> Routine {
        co_yield WaitWhile{[&] { return counter < 2; }};
        done = true;
    }(counter, whileDone));

    // The recorder raises counter in Update, before the predicates are tested. In frame 2 it is 2,
    // so "counter < 2" turns false and the WaitWhile ends; in frame 3 it is 3 and the WaitUntil
    // ends.
    EXPECT_EQ(FramesUntil(whileDone, 0.1f), 2);
    EXPECT_FALSE(untilDone);
    EXPECT_EQ(FramesUntil(untilDone, 0.1f), 1);
    // One call for each of the three frames. The yield itself does not test the predicate, or
    // there would be a fourth call.
    EXPECT_EQ(calls, 3);
}

TEST_F(RoutineRunnerTest, EndOfFrameResumesAfterRenderingEachFrame) {
    m_Engine.SetRenderer([this] { m_Journal.Add("render"); });
    m_Host->StartRoutine([](Journal& journal) -> Routine {
        co_yield EndOfFrame{};
        journal.Add("end 1");
        // This yield is made during an end-of-frame phase and must wait for the next one; if the
        // same phase took it up, "end 2" would show in the first tick.
        co_yield EndOfFrame{};
        journal.Add("end 2");
    }(m_Journal));
    m_Engine.Tick(0.1f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("render", "end 1"));
    m_Engine.Tick(0.1f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("render", "end 2"));
}

TEST_F(RoutineRunnerTest, OperationResumesTheFrameAfterItIsDone) {
    auto operation = std::make_shared<FakeOperation>();
    bool done = false;
    m_Host->StartRoutine([](std::shared_ptr<FakeOperation> operation, bool& done) -> Routine {
        co_yield operation;
        done = true;
    }(operation, done));
    // Five ticks with Done still false leave the routine waiting. Once the flag is set between
    // ticks, the next tick resumes it.
    EXPECT_EQ(FramesUntil(done, 0.1f, 5), -1);
    operation->Done = true;
    EXPECT_EQ(FramesUntil(done, 0.1f), 1);
}

TEST_F(RoutineRunnerTest, ProgressWaitsAFrameAndNestedRoutinesRunToTheirEndFirst) {
    std::vector<std::string> steps;
    auto inner = [](std::vector<std::string>& steps) -> Routine {
        steps.push_back("inner 1");
        co_yield WaitForSeconds{0.2f};
        steps.push_back("inner 2");
        co_yield Progress{0.5f};
        steps.push_back("inner 3");
    };
    // Coroutine lambdas take what they use as parameters: captures die with the lambda.
    RoutineHandle handle = m_Engine.StartRoutine([](auto inner, std::vector<std::string>& steps) -> Routine {
        co_yield Progress{0.1f};
        steps.push_back("outer 1");
        co_yield inner(steps);
        steps.push_back("outer 2");
    }(inner, steps));

    std::vector<std::string> frames;
    // The bound on frame keeps a routine that fails to end from hanging the test.
    for (int frame = 1; handle.IsRunning() && frame < 10; ++frame) {
        m_Engine.Tick(0.1f);
        std::string line = std::to_string(frame) + ":";
        // The exchange empties steps and loops over the old contents, so each line holds just the
        // steps of its own frame.
        for (const auto& step : std::exchange(steps, {})) {
            line += " " + step;
        }
        frames.push_back(line);
    }
    // The 0.2 s wait begins in frame 1. Frame 2 brings 0.1 s, which is too little, and frame 3
    // completes it. Progress then costs one frame, and in frame 4 the outer routine goes on in the
    // step in which the inner one ends.
    EXPECT_THAT(frames, ElementsAre("1: outer 1 inner 1", "2:", "3: inner 2", "4: inner 3 outer 2"));
}

TEST_F(RoutineRunnerTest, RoutinesEndWithTheObjectButNotWithADisabledComponent) {
    // Counts destructor runs, which shows that ending a routine destroys its coroutine frame and
    // the locals in it, not just that the handle reports it as ended.
    struct Tracked {
        int& Released;
        ~Tracked() { ++Released; }
    };
    int released = 0;
    auto forever = [](int& released) -> Routine {
        Tracked tracked{released};
        for (;;) {
            co_yield NextFrame{};
        }
    };
    RoutineHandle handle = m_Host->StartRoutine(forever(released));
    m_Host->SetEnabled(false);
    m_Engine.Tick(0.1f);
    EXPECT_TRUE(handle.IsRunning());

    m_Object->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    // Checked without a tick in between: deactivating the object releases the routine's locals at
    // once.
    EXPECT_EQ(released, 1);
    m_Object->SetActive(true);
    m_Engine.Tick(0.1f);
    EXPECT_FALSE(handle.IsRunning());  // reactivation does not restart it

    handle = m_Host->StartRoutine(forever(released));
    EXPECT_TRUE(handle.IsRunning());
    m_Object->DestroyImmediate();
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(released, 2);
}

TEST_F(RoutineRunnerTest, StopByHandleAndStopAll) {
    auto forever = []() -> Routine {
        for (;;) {
            co_yield NextFrame{};
        }
    };
    RoutineHandle first = m_Host->StartRoutine(forever());
    RoutineHandle second = m_Host->StartRoutine(forever());
    RoutineHandle third = m_Host->StartRoutine(forever());
    // The middle one of three is stopped first, to show that its neighbours are left alone.
    m_Host->StopRoutine(second);
    EXPECT_TRUE(first.IsRunning());
    EXPECT_FALSE(second.IsRunning());
    m_Host->StopRoutine(second);  // stopping twice is harmless
    // An empty handle refers to no routine, and stopping it changes nothing.
    m_Host->StopRoutine(RoutineHandle());
    m_Host->StopAllRoutines();
    EXPECT_FALSE(first.IsRunning());
    EXPECT_FALSE(third.IsRunning());
    EXPECT_EQ(m_Engine.GetRoutines().GetRunningCount(), 0u);
}

TEST_F(RoutineRunnerTest, StartOnAnInactiveObjectIsRefused) {
    m_Object->SetActive(false);
    bool ran = false;
    RoutineHandle handle = m_Host->StartRoutine([](bool& ran) -> Routine {
        ran = true;
        co_return;
    }(ran));
    // A started routine runs its first step before StartRoutine returns, so ran staying false
    // shows that the body was not entered at all.
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_FALSE(ran);
    EXPECT_THAT(m_Log.Errors, ElementsAre("Routine not started: the object 'Host' is inactive"));
}

TEST_F(RoutineRunnerTest, ExceptionEndsOnlyThatRoutine) {
    int healthySteps = 0;
    RoutineHandle broken = m_Host->StartRoutine([]() -> Routine {
        co_yield NextFrame{};
        throw std::runtime_error("routine broke");
    }());
    RoutineHandle healthy = m_Host->StartRoutine([](int& steps) -> Routine {
        for (;;) {
            ++steps;
            co_yield NextFrame{};
        }
    }(healthySteps));
    m_Engine.Tick(0.1f);
    m_Engine.Tick(0.1f);
    EXPECT_FALSE(broken.IsRunning());
    EXPECT_TRUE(healthy.IsRunning());
    // One step at the start and one in each of the two ticks. The exception of the other routine
    // neither leaves Tick nor costs this one a turn, and it is logged once.
    EXPECT_EQ(healthySteps, 3);
    EXPECT_THAT(m_Log.Errors, ElementsAre("routine broke"));
}

TEST_F(RoutineRunnerTest, RoutineMayStopItselfOrDestroyItsOwnObject) {
    auto handle = std::make_shared<RoutineHandle>();
    *handle = m_Host->StartRoutine([](Host& host, std::shared_ptr<RoutineHandle> self) -> Routine {
        // *self is assigned after StartRoutine returns. Without this first yield the routine would
        // read a handle that is still empty and stop nothing.
        co_yield NextFrame{};
        host.StopRoutine(*self);
        co_yield NextFrame{};
        ADD_FAILURE() << "resumed after stopping itself";
    }(*m_Host, handle));
    m_Engine.Tick(0.1f);
    EXPECT_FALSE(handle->IsRunning());

    bool after = false;
    m_Host->StartRoutine([](GameObject& object, bool& after) -> Routine {
        co_yield NextFrame{};
        object.DestroyImmediate();
        // Still runs: a routine ended from within its own step carries on to its next yield and is
        // not resumed from there. Its frame therefore has to outlive the call that ended it.
        after = true;
        co_yield NextFrame{};
        ADD_FAILURE() << "resumed after its object was destroyed";
    }(*m_Object, after));
    m_Engine.Tick(0.1f);
    // The first tick destroys the object; the second would reach ADD_FAILURE if the routine were
    // still being resumed.
    m_Engine.Tick(0.1f);
    EXPECT_TRUE(after);
    EXPECT_EQ(m_Engine.GetRoutines().GetRunningCount(), 0u);
}

TEST_F(RoutineRunnerTest, ThrowingPredicateEndsTheRoutineWithALogLine) {
    RoutineHandle handle = m_Host->StartRoutine([]() -> Routine {
        // Here the exception comes from testing the wait, not from the routine's body, yet it ends
        // the routine and is logged in the same way.
        co_yield WaitUntil{[]() -> bool { throw std::runtime_error("predicate broke"); }};
    }());
    m_Engine.Tick(0.1f);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(m_Log.Errors, ElementsAre("predicate broke"));
}

TEST_F(RoutineRunnerTest, RunningCountFollowsEveryWayARoutineEnds) {
    RoutineRunner& runner = m_Engine.GetRoutines();
    auto forever = []() -> Routine {
        for (;;) {
            co_yield NextFrame{};
        }
    };
    m_Host->StartRoutine([]() -> Routine { co_return; }());  // done in its first step: never counted
    EXPECT_EQ(runner.GetRunningCount(), 0u);

    m_Host->StartRoutine([]() -> Routine { co_yield NextFrame{}; }());
    m_Host->StartRoutine([]() -> Routine {
        co_yield NextFrame{};
        throw std::runtime_error("routine broke");
    }());
    m_Host->StartRoutine([]() -> Routine {
        co_yield WaitUntil{[]() -> bool { throw std::runtime_error("predicate broke"); }};
    }());
    RoutineHandle stopped = m_Host->StartRoutine(forever());
    m_Engine.StartRoutine(forever());  // of no component
    GameObject* other = m_Engine.GetScenes().GetActiveScene().CreateObject("Other");
    other->AddComponent<Host>()->StartRoutine(forever());
    // Six are waiting: one that will finish, one that will throw, one with a throwing predicate,
    // the one to be stopped, the one of no component and the one on the other object.
    EXPECT_EQ(runner.GetRunningCount(), 6u);

    m_Host->StopRoutine(stopped);
    // The second stop must not lower the count again, so 6 becomes 5 and not 4.
    m_Host->StopRoutine(stopped);
    EXPECT_EQ(runner.GetRunningCount(), 5u);
    m_Engine.Tick(0.1f);  // the finished one, the broken one and the broken predicate end
    EXPECT_EQ(runner.GetRunningCount(), 2u);
    other->SetActive(false);
    EXPECT_EQ(runner.GetRunningCount(), 1u);
    // What is left is the routine of no component, which deactivating an object does not reach.
    runner.StopEverything();
    EXPECT_EQ(runner.GetRunningCount(), 0u);
}

}  // namespace
}  // namespace engine
