/*
 * Checks the engine around its components: the order of the phases in a frame, the queues filled
 * between frames, the handler lists, time scaling and nested ticks. Tests queue work or attach
 * callbacks, call Tick by hand, and then inspect a journal, local variables or the captured
 * errors. Posted work and pointer events must have no effect before that Tick.
 */
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PointerReleaseTracker.h"
#include "engine/testing/Journal.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing::Journal;
using testing::LogCapture;
using testing::Recorder;

// m_Engine stands last so that it is destroyed first, while the journal its recorders write to
// still exists.
class EngineTest : public ::testing::Test {
protected:
    Scene& GetScene() { return m_Engine.GetScenes().GetActiveScene(); }

    LogCapture m_Log;
    Journal m_Journal;
    Engine m_Engine;
};

TEST_F(EngineTest, FrameRunsItsPhasesInOrder) {
    GameObject* object = GetScene().CreateObject("Object");
    GameObject* doomed = GetScene().CreateObject("Doomed");
    Recorder* r = object->AddComponent<Recorder>(m_Journal, "R");
    doomed->AddComponent<Recorder>(m_Journal, "D");
    // Gets Awake, OnEnable and Start out of the way, so that the frame measured below holds
    // per-frame work alone.
    m_Engine.Tick(0.1f);
    m_Journal.Take();

    m_Engine.PostToMainThread([this] { m_Journal.Add("posted"); });
    m_Engine.PushPointerEvent({PointerEvent::Kind::Down, 1.0f, 2.0f});
    m_Engine.AddInputHandler([this](const PointerEvent&) { m_Journal.Add("input"); });
    m_Engine.AddFrameTicker([this](const Time&) { m_Journal.Add("ticker"); });
    m_Engine.SetRenderer([this] { m_Journal.Add("render"); });
    // The journal is a parameter, not a capture: a coroutine keeps its parameters in its own
    // frame, while captures would die with the temporary lambda at the end of this statement. The
    // first step runs at once and stops at NextFrame, so "routine" appears in the next Tick.
    r->StartRoutine([](Journal& journal) -> Routine {
        co_yield NextFrame{};
        journal.Add("routine");
        co_yield EndOfFrame{};
        journal.Add("end of frame");
    }(m_Journal));
    r->OnUpdateDo = [doomed](Recorder&) { doomed->Destroy(); };
    m_Journal.Take();

    m_Engine.Tick(0.1f);
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("posted", "input", "R.Update", "D.Update", "routine", "ticker", "R.LateUpdate",
                            "D.LateUpdate", "render", "end of frame", "D.OnDisable", "D.OnDestroy"));
}

TEST_F(EngineTest, MainThreadQueueRunsWorkPostedFromOtherThreadsInOrder) {
    std::vector<int> order;
    static constexpr int PerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < PerThread; ++i) {
                // The value tells thread and position: 450 is item 50 of thread 2, since 450 / 200
                // is 2. The vector needs no lock because the pushes run inside Tick, on the test's
                // thread.
                m_Engine.PostToMainThread([&order, t, i] { order.push_back(t * PerThread + i); });
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(order.empty());
    m_Engine.Tick(0.1f);
    ASSERT_EQ(order.size(), 4u * PerThread);
    for (int t = 0; t < 4; ++t) {  // each thread's work keeps its own order
        int last = -1;
        for (int value : order) {
            if (value / PerThread == t) {
                EXPECT_GT(value, last);
                last = value;
            }
        }
    }
}

TEST_F(EngineTest, WorkPostedWhileTheQueueRunsWaitsForTheNextFrame) {
    int runs = 0;
    m_Engine.PostToMainThread([&] {
        ++runs;
        // Lands in the list that the running batch was swapped out of, so the second Tick runs it.
        m_Engine.PostToMainThread([&] { ++runs; });
    });
    m_Engine.PostToMainThread([] { throw std::runtime_error("posted work broke"); });
    m_Engine.Tick(0.1f);
    EXPECT_EQ(runs, 1);
    m_Engine.Tick(0.1f);
    EXPECT_EQ(runs, 2);
    EXPECT_THAT(m_Log.Errors, ElementsAre("posted work broke"));
}

TEST_F(EngineTest, PointerEventsReachHandlersInEventThenHandlerOrder) {
    std::vector<std::string> seen;
    int second = 0;
    // Reads second by reference, as the id is known only once the other handler has been added.
    m_Engine.AddInputHandler([&](const PointerEvent& e) {
        seen.push_back("first " + std::to_string(static_cast<int>(e.Type)) + " " +
                       std::to_string(e.PointerId));
        if (e.Type == PointerEvent::Kind::Move) {
            m_Engine.RemoveInputHandler(second);
        }
    });
    second = m_Engine.AddInputHandler([&](const PointerEvent& e) {
        seen.push_back("second " + std::to_string(static_cast<int>(e.Type)) + " " +
                       std::to_string(e.PointerId));
    });
    m_Engine.PushPointerEvent({PointerEvent::Kind::Down, 10.0f, 20.0f, 1});
    m_Engine.PushPointerEvent({PointerEvent::Kind::Move, 11.0f, 21.0f, 1});
    m_Engine.PushPointerEvent({PointerEvent::Kind::Up, 11.0f, 21.0f, 1});
    EXPECT_TRUE(seen.empty());
    m_Engine.Tick(0.1f);
    // Down, Move and Up print as 0, 1 and 2. The first handler removes the second during Move, so
    // the second misses that same event as well as Up.
    EXPECT_THAT(seen, ElementsAre("first 0 1", "second 0 1", "first 1 1", "first 2 1"));
    m_Engine.Tick(0.1f);
    EXPECT_EQ(seen.size(), 4u);
}

// What a component sees in its frame: true only in the frame whose events hold the primary
// pointer's release; another pointer's release and a press do not count.
TEST_F(EngineTest, ThePrimaryPointersReleaseIsSeenInItsFrameOnly) {
    PointerReleaseTracker tracker(m_Engine);
    std::vector<bool> seen;
    // Tickers run after pointer delivery in the same Tick, so each entry tells what that frame
    // saw.
    m_Engine.AddFrameTicker([&](const Time&) { seen.push_back(tracker.WasPrimaryReleasedThisFrame()); });
    EXPECT_FALSE(tracker.WasPrimaryReleasedThisFrame()) << "before the first frame";
    m_Engine.PushPointerEvent({PointerEvent::Kind::Down, 1.0f, 1.0f});
    m_Engine.Tick(0.1f);
    m_Engine.PushPointerEvent({PointerEvent::Kind::Up, 1.0f, 1.0f});
    m_Engine.Tick(0.1f);
    m_Engine.Tick(0.1f);
    // Pointer 1 is not the primary one, so its release gives false.
    m_Engine.PushPointerEvent({PointerEvent::Kind::Up, 1.0f, 1.0f, 1});
    m_Engine.Tick(0.1f);
    // A press and its release delivered in one frame still count as a release.
    m_Engine.PushPointerEvent({PointerEvent::Kind::Down, 1.0f, 1.0f});
    m_Engine.PushPointerEvent({PointerEvent::Kind::Up, 1.0f, 1.0f});
    m_Engine.Tick(0.1f);
    EXPECT_THAT(seen, ElementsAre(false, true, false, false, true));
}

TEST_F(EngineTest, FrameTickersAndLowMemoryHandlersCanBeRemoved) {
    std::vector<float> deltas;
    int ticker = m_Engine.AddFrameTicker([&](const Time& time) { deltas.push_back(time.GetDeltaTime()); });
    m_Engine.GetTime().SetTimeScale(2.0f);
    m_Engine.Tick(0.25f);
    m_Engine.RemoveFrameTicker(ticker);
    m_Engine.Tick(0.25f);
    // 0.25 seconds at scale 2 give 0.5, exact in binary, so plain equality holds. The single entry
    // shows that the removed ticker missed the second frame.
    EXPECT_THAT(deltas, ElementsAre(0.5f));

    int calls = 0;
    int handler = m_Engine.AddLowMemoryHandler([&] { ++calls; });
    m_Engine.ReportLowMemory();
    m_Engine.RemoveLowMemoryHandler(handler);
    m_Engine.ReportLowMemory();
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, UpdateGetsTheScaledCappedDelta) {
    Recorder* r = GetScene().CreateObject("Object")->AddComponent<Recorder>(m_Journal, "R");
    m_Engine.GetTime().SetTimeScale(0.5f);
    // The 10 seconds are capped to the maximum first, and the capped value is then halved by the
    // scale.
    m_Engine.Tick(10.0f);
    EXPECT_FLOAT_EQ(r->LastDeltaTime, Time::DefaultMaximumDeltaTime * 0.5f);
    EXPECT_EQ(m_Engine.GetTargetFrameRate(), 60);
}

// The inner Tick returns before BeginFrame, so the frame count stays at 1 and one error is logged.
// Without that refusal each Update would start another frame from within itself, with no end.
TEST_F(EngineTest, TickInsideAFrameIsRefused) {
    int updates = 0;
    Recorder* r = GetScene().CreateObject("Object")->AddComponent<Recorder>(m_Journal, "R");
    r->OnUpdateDo = [&](Recorder&) {
        ++updates;
        m_Engine.Tick(0.1f);
    };
    m_Engine.Tick(0.1f);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(m_Engine.GetTime().GetFrameCount(), 1);
    EXPECT_EQ(m_Log.Errors.size(), 1u);
}

}  // namespace
}  // namespace engine
