/*
 * Ticks an engine in fixed quarter-second frames and checks the floats that tweens write and the
 * order in which their callbacks fire. Tests usually build a tween over a local float, attach
 * journal entries to its callbacks, advance some frames, then compare the value and the journal.
 * Taking the journal also empties it, so each check sees just what happened since the previous
 * one. The expected numbers follow from linear easing over these frames, and changing the frame
 * length would change nearly all of them.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/testing/Journal.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/Recorder.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Frames of a quarter of a second: sums stay exact in binary.
constexpr float Frame = 0.25f;

// Member order matters here. The manager reference is initialized from the engine, so it has to
// follow it, and the journal is declared before the engine so that it outlives the tweens whose
// callbacks write to it.
class TweenTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Tick(Frame);
        }
    }

    // Linear easing replaces the default so that expected values are plain proportions of the
    // elapsed time. The float is captured by reference and must stay alive for as long as frames
    // are ticked with this tween playing.
    Tween Linear(float& value, float end, float duration) {
        return m_Tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }

    // Writes every callback of tween into the journal as "name.Callback".
    void Record(Tween tween, const std::string& name) {
        tween.OnStart([this, name] { m_Journal.Add(name + ".Start"); })
            .OnUpdate([this, name] { m_Journal.Add(name + ".Update"); })
            .OnComplete([this, name] { m_Journal.Add(name + ".Complete"); })
            .OnKill([this, name] { m_Journal.Add(name + ".Kill"); });
    }

    engine::testing::LogCapture m_Log;
    engine::testing::Journal m_Journal;
    Engine m_Engine;
    TweenManager& m_Tweens = TweenManager::For(m_Engine);
};

TEST_F(TweenTest, EachEngineHasItsOwnManager) {
    Engine other;
    EXPECT_EQ(&TweenManager::For(m_Engine), &m_Tweens);
    EXPECT_NE(&TweenManager::For(other), &m_Tweens);
    EXPECT_EQ(&m_Tweens.GetEngine(), &m_Engine);
}

// Moving 8 units in one second gives 2 per frame. The two frames past the end show that nothing is
// written beyond the end value.
TEST_F(TweenTest, FloatMovesThroughItsSetterAndStopsAtTheEnd) {
    float value = 0.0f;
    Tween tween = Linear(value, 8.0f, 1.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(value, 0.0f);  // nothing before its first frame

    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        m_Engine.Tick(Frame);
        seen.push_back(value);
    }
    EXPECT_THAT(seen, ElementsAre(2.0f, 4.0f, 6.0f, 8.0f, 8.0f, 8.0f));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(m_Tweens.GetActiveCount(), 0);
}

// After half the duration the quadratic ease-out gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease
// would give 0.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float value = 0.0f;
    m_Tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    float value = 0.0f;
    Tween tween = Linear(value, 10.0f, 1.0f).SetDelay(0.5f);
    Record(tween, "T");
    Frames(1);
    value = 6.0f;  // changed while it waits
    // This frame uses up the delay exactly, so the tween starts at progress 0: it captures 6 and
    // writes 6 back, which already counts as an update. Two frames later it is halfway, at 6 + 4 *
    // 0.5 = 8.
    Frames(1);
    EXPECT_EQ(value, 6.0f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("T.Start", "T.Update"));
    Frames(2);
    EXPECT_FLOAT_EQ(value, 8.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_FALSE(tween.IsActive());
}

// With no duration to divide by, progress is taken as 1, so the whole life of the tween, from
// start to kill, fits in one frame.
TEST_F(TweenTest, ZeroDurationJumpsToTheEndOnItsFirstFrame) {
    float value = 0.0f;
    Tween tween = Linear(value, 3.0f, 0.0f);
    Record(tween, "T");
    Frames(1);
    EXPECT_EQ(value, 3.0f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("T.Start", "T.Update", "T.Complete", "T.Kill"));
}

// Half a second takes two frames, hence two updates. The other two frames would expose a callback
// that fires again after the end.
TEST_F(TweenTest, CallbacksComeInOrderAndOnce) {
    float value = 0.0f;
    Record(Linear(value, 1.0f, 0.5f), "T");
    Frames(4);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("T.Start", "T.Update", "T.Update", "T.Complete", "T.Kill"));
}

struct LoopCase {
    const char* Name;
    int Loops;
    LoopType Kind;
    std::vector<float> Values;  // after each frame of a quarter second, a 0 to 4 tween of 1 s
};

TEST_F(TweenTest, LoopsRestartOrTurnAround) {
    // Each list runs one frame past the last loop, so its final value repeats if the tween has
    // really stopped. An even number of yoyo loops ends back at the start value, an odd number at
    // the end value.
    const LoopCase cases[] = {
        {"restart twice", 2, LoopType::Restart, {1, 2, 3, 4, 1, 2, 3, 4, 4}},
        {"yoyo twice", 2, LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 0}},
        {"yoyo three times", 3, LoopType::Yoyo, {1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4, 4}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.Name);
        float value = 0.0f;
        int completions = 0;
        Tween tween = Linear(value, 4.0f, 1.0f).SetLoops(c.Loops, c.Kind).OnComplete([&] { ++completions; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.Values.size(); ++i) {
            m_Engine.Tick(Frame);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.Values);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsPlayUntilKilled) {
    float value = 0.0f;
    int completions = 0;
    Tween tween = Linear(value, 4.0f, 1.0f).SetLoops(-1).OnComplete([&] { ++completions; });
    // 41 frames make 10.25 seconds, so the eleventh loop is a quarter done and the value is 1.
    Frames(41);  // ten loops and a quarter
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completions, 0);

    tween.Kill(true);  // to the end of the loop it is in
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, ScaledTweensHoldWhileTheTimeScaleIsZeroAndUnscaledOnesPlayOn) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    Linear(scaled, 4.0f, 1.0f);
    Linear(unscaled, 4.0f, 1.0f).SetIgnoreTimeScale();
    Frames(1);
    m_Engine.GetTime().SetTimeScale(0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(scaled, 1.0f);
    EXPECT_FLOAT_EQ(unscaled, 3.0f);

    // At double speed one frame moves the scaled tween by half a second, from 1 to 3, while the
    // unscaled one advances its usual quarter second, from 3 to 4.
    m_Engine.GetTime().SetTimeScale(2.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(scaled, 3.0f);
    EXPECT_FLOAT_EQ(unscaled, 4.0f);
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    struct Case {
        bool Complete;
        float Value;
        std::vector<std::string> Journal;
    };
    // Both cases are killed at value 1, after one frame. Completing adds a last write of the end
    // value, and with it one update and the completion callback, before the kill callback.
    const Case cases[] = {{false, 1.0f, {"T.Kill"}}, {true, 4.0f, {"T.Update", "T.Complete", "T.Kill"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Complete);
        float value = 0.0f;
        Tween tween = Linear(value, 4.0f, 1.0f);
        Record(tween, "T");
        Frames(1);
        // Drops the start and first update, so that the next check sees the callbacks of the kill
        // alone.
        m_Journal.Take();
        tween.Kill(c.Complete);
        EXPECT_FLOAT_EQ(value, c.Value);
        EXPECT_EQ(m_Journal.Take(), c.Journal);
        EXPECT_FALSE(tween.IsActive());
        Frames(2);
        EXPECT_FLOAT_EQ(value, c.Value);
        EXPECT_THAT(m_Journal.Take(), IsEmpty());
        tween.Kill(true);  // a second kill does nothing
        EXPECT_THAT(m_Journal.Take(), IsEmpty());
    }
}

// The five-second delay is skipped rather than waited out. The start callback still fires, because
// the start value has to be captured before the end can be written.
TEST_F(TweenTest, CompletingATweenThatHasNotStartedReadsItsStartAndEnds) {
    float value = 2.0f;
    Tween tween = Linear(value, 4.0f, 1.0f).SetDelay(5.0f);
    Record(tween, "T");
    tween.Complete();
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("T.Start", "T.Update", "T.Complete", "T.Kill"));
}

TEST_F(TweenTest, KillByTargetAndById) {
    // These integers are never read; their addresses merely serve as two distinct targets.
    int a = 0;
    int b = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    Linear(x, 1.0f, 1.0f).SetTarget(&a);
    Linear(y, 1.0f, 1.0f).SetTarget(&a).SetId("pulse");
    Tween other = Linear(z, 1.0f, 1.0f).SetTarget(&b);
    Frames(1);
    EXPECT_TRUE(m_Tweens.IsTweening(&a));
    EXPECT_EQ(m_Tweens.Kill(&a), 2);
    EXPECT_FALSE(m_Tweens.IsTweening(&a));
    // The tween with this id was already killed through its target, so it is not counted again.
    EXPECT_EQ(m_Tweens.KillById("pulse"), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(z, 0.5f);
    EXPECT_TRUE(other.IsActive());

    other.SetId("pulse");
    EXPECT_EQ(m_Tweens.KillById("pulse", true), 1);
    EXPECT_FLOAT_EQ(z, 1.0f);
    EXPECT_EQ(m_Tweens.Kill(nullptr), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndCreateTweensDuringTheFrame) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // Declared ahead of the callback, which captures both handles by reference. The second is
    // assigned before the first frame, so the callback finds a live tween to kill.
    Tween second, third;
    Tween first = Linear(a, 4.0f, 1.0f).OnUpdate([&] {
        second.Kill();
        if (!third.IsActive()) {
            third = Linear(c, 4.0f, 1.0f);
        }
    });
    second = Linear(b, 4.0f, 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);  // killed before its turn
    EXPECT_FLOAT_EQ(c, 0.0f);  // created during the frame: starts on the next one
    Frames(1);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FALSE(second.IsActive());
}

TEST_F(TweenTest, ATweenMayKillItselfFromItsOwnCallbacks) {
    float value = 0.0f;
    Tween tween = Linear(value, 4.0f, 1.0f);
    Record(tween, "T");
    // Replaces the recorder's update callback, since a tween holds one function per event; the
    // lambda therefore has to write the journal entry itself. Capturing the handle does not keep
    // the tween alive, as handles are weak.
    tween.OnUpdate([&] {
        m_Journal.Add("T.Update");
        tween.Kill();
    });
    Frames(3);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("T.Start", "T.Update", "T.Kill"));

    Tween completing = Linear(value, 8.0f, 1.0f);
    Record(completing, "C");
    completing.OnStart([&] {
        m_Journal.Add("C.Start");
        // Completing from the start callback must still give one update and one completion, not a
        // second start or a further pass in the same frame.
        completing.Complete();
    });
    Frames(1);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("C.Start", "C.Update", "C.Complete", "C.Kill"));
}

TEST_F(TweenTest, OnCompleteMayStartTheNextTweenOfTheSameValue) {
    float value = 0.0f;
    // The follow-up tween is created during a frame, so it first moves on the next one: it
    // captures 4 and is halfway to 0, at 2, after that frame.
    Linear(value, 4.0f, 0.5f).OnComplete([&] { Linear(value, 0.0f, 0.5f); });
    Frames(2);
    EXPECT_FLOAT_EQ(value, 4.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.0f);
}

TEST_F(TweenTest, ASetterThatThrowsIsLoggedAndOnlyThatTweenStops) {
    float value = 0.0f;
    Tween bad = m_Tweens.To([] { return 0.0f; }, [](float) { throw std::runtime_error("broken setter"); },
                            1.0f, 1.0f);
    Tween good = Linear(value, 4.0f, 1.0f);
    Frames(2);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Two frames have passed but there is one error, because the failing tween is stopped at its
    // first throw.
    EXPECT_EQ(m_Log.Errors.size(), 1u);
}

TEST_F(TweenTest, TweensAdvanceAfterUpdateAndBeforeLateUpdate) {
    float value = 0.0f;
    std::vector<float> inUpdate, inLateUpdate;
    GameObject* object = m_Engine.GetScenes().GetActiveScene().CreateObject("Watcher");
    auto* watcher = object->AddComponent<engine::testing::Recorder>(m_Journal, "W");
    watcher->OnUpdateDo = [&](auto&) { inUpdate.push_back(value); };
    watcher->OnLateUpdateDo = [&](auto&) { inLateUpdate.push_back(value); };
    Linear(value, 4.0f, 1.0f);
    Frames(2);
    // Update sees the value left by the previous frame, while LateUpdate already sees the one
    // written in the current frame.
    EXPECT_THAT(inUpdate, ElementsAre(0.0f, 1.0f));
    EXPECT_THAT(inLateUpdate, ElementsAre(1.0f, 2.0f));
}

// The operation is taken by value so that the suspended coroutine keeps its own reference to it.
// The journal is only referenced and has to outlive the routine.
Routine WaitThenWrite(std::shared_ptr<AsyncOperation> wait, engine::testing::Journal& journal) {
    co_yield wait;
    journal.Add("resumed");
}

TEST_F(TweenTest, ARoutineCanWaitForATween) {
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 0.5f).OnComplete([&] { m_Journal.Add("complete"); });
    m_Engine.StartRoutine(WaitThenWrite(tween.WaitForCompletion(), m_Journal));
    Frames(2);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("complete"));
    Frames(1);  // routines run before tweens in a frame
    EXPECT_THAT(m_Journal.Take(), ElementsAre("resumed"));
}

TEST_F(TweenTest, AnEmptyHandleDoesNothing) {
    Tween none;
    EXPECT_FALSE(none.IsActive());
    // Setters on an empty handle skip their work but still return the handle, so a whole chain can
    // be called without checking it first.
    none.SetEase(Ease::InQuad).SetLoops(3).OnComplete([] {}).Kill(true);
    EXPECT_EQ(none.GetDuration(), 0.0f);
    EXPECT_TRUE(none.WaitForCompletion()->IsDone());
}

TEST_F(TweenTest, ARestartPlaysAgainFromTheValueItFindsOverItsNewTime) {
    float value = 0.0f;
    Tween tween = Linear(value, 8.0f, 1.0f);
    Record(tween, "T");
    Frames(2);
    EXPECT_FLOAT_EQ(value, 4.0f);
    m_Journal.Take();
    const int playing = m_Tweens.GetActiveCount();

    // The handle stays valid because the restart resets the same tween instead of making another,
    // which is also why the active count does not change.
    ASSERT_TRUE(tween.Restart(0.5f, 0.25f));
    EXPECT_EQ(m_Tweens.GetActiveCount(), playing);
    EXPECT_FLOAT_EQ(tween.GetDuration(), 0.5f);
    value = 2.0f;  // moved by someone else before the restarted run reads it
    // Spends the new delay of 0.25 seconds, then captures 2 and fires the start callback again.
    // The next frame is half of the new duration: 2 + 6 * 0.5 = 5.
    Frames(1);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("T.Start", "T.Update"));
    Frames(1);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 8.0f);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("T.Update", "T.Update", "T.Complete", "T.Kill"));
    EXPECT_FALSE(tween.IsActive());
}

// Goes through the refusals in turn: a finished tween, an empty handle, a tween nested in a
// sequence, a sequence itself, and a tween restarted from its own update callback.
TEST_F(TweenTest, OnlyAValueTweenPlayingOnItsOwnRestarts) {
    float value = 0.0f;
    Tween done = Linear(value, 1.0f, 0.25f);
    Frames(1);
    EXPECT_FALSE(done.Restart(1.0f));
    EXPECT_FALSE(Tween().Restart(1.0f));

    Tween nested = Linear(value, 2.0f, 1.0f);
    Sequence sequence = m_Tweens.CreateSequence().Append(nested);
    EXPECT_FALSE(nested.Restart(1.0f));
    EXPECT_FALSE(Tween(sequence).Restart(1.0f));

    Tween self = Linear(value, 4.0f, 1.0f);
    // Begins as true so that the final check fails if the callback never runs.
    bool restarted = true;
    self.OnUpdate([&] { restarted = self.Restart(1.0f); });
    Frames(1);
    EXPECT_FALSE(restarted);
}

// Three loops of half a second give 1.5; the one-second delay is left out of both results.
TEST_F(TweenTest, DurationCountsLoops) {
    float value = 0.0f;
    Tween tween = Linear(value, 1.0f, 0.5f).SetLoops(3).SetDelay(1.0f);
    EXPECT_FLOAT_EQ(tween.GetDuration(), 1.5f);
    EXPECT_FLOAT_EQ(tween.GetDuration(false), 0.5f);
    EXPECT_TRUE(std::isinf(tween.SetLoops(-1).GetDuration()));
}

TEST_F(TweenTest, TheEngineMayGoWithTweensStillPlaying) {
    auto engine = std::make_unique<Engine>();
    float value = 0.0f;
    bool killed = false;
    TweenManager::For(*engine).To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).OnKill([&] {
        killed = true;
    });
    engine->Tick(Frame);
    // Destroyed explicitly while the captured locals are still alive, so that the flag can be
    // checked afterwards.
    engine.reset();
    EXPECT_FALSE(killed);  // no game code runs while the engine goes
}

}  // namespace
}  // namespace engine::tween
