/*
 * Drives sequences through a real engine in fixed frames and checks the tweened values, the order
 * of journal lines and the logged errors and warnings. The tests build a timeline from
 * journal-writing linear tweens and callbacks, tick, and compare. They cover placement, callbacks,
 * loops, delays, nesting, kills and refused additions.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/testing/Journal.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/TweenManager.h"

namespace engine::tween {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A quarter is exact in binary, so times add up without rounding and the matchers can compare
// floats for equality.
constexpr float Frame = 0.25f;

class SequenceTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Tick(Frame);
        }
    }

    // A linear tween of value that writes its start and completion to the journal.
    Tween Linear(float& value, float end, float duration, const std::string& name) {
        // Reads and writes the caller's float by reference, so that float has to outlive the
        // frames that play it. Linear easing keeps the expected values simple fractions; the
        // default ease would bend them.
        return m_Tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart([this, name] { m_Journal.Add(name + ".Start"); })
            .OnComplete([this, name] { m_Journal.Add(name + ".Complete"); });
    }
    std::function<void()> Note(const std::string& line) {
        return [this, line] { m_Journal.Add(line); };
    }

    // Members are destroyed in reverse order, so the engine goes before the journal its callbacks
    // write to, and the log capture spans the life of both. The tween manager is looked up from
    // the engine and so has to come after it.
    engine::testing::LogCapture m_Log;
    engine::testing::Journal m_Journal;
    Engine m_Engine;
    TweenManager& m_Tweens = TweenManager::For(m_Engine);
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalPlaceTweensOnOneTimeline) {
    float a = 0.0f, b = 0.0f, c = 0.0f, d = 0.0f;
    Sequence sequence = m_Tweens.CreateSequence()
                            .Append(Linear(a, 1.0f, 1.0f, "A"))
                            .Join(Linear(b, 2.0f, 0.5f, "B"))
                            .AppendInterval(0.5f)
                            .Append(Linear(c, 1.0f, 1.0f, "C"))
                            .Insert(0.25f, Linear(d, 1.0f, 0.5f, "D"));
    // A runs from 0 to 1, B from 0 to 0.5, the interval reaches 1.5 and C ends at 2.5. D, inserted
    // at 0.25, ends at 0.75 and adds no length.
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 2.5f);
    EXPECT_EQ(m_Tweens.GetActiveCount(), 1);  // the nested tweens play only through it

    struct Moment {
        float A, B, C, D;
    };
    const Moment expected[] = {
        {0.25f, 1.0f, 0.0f, 0.0f},  // 0.25: D starts
        {0.5f, 2.0f, 0.0f, 0.5f},   // 0.5
        {0.75f, 2.0f, 0.0f, 1.0f},  // 0.75
        {1.0f, 2.0f, 0.0f, 1.0f},   // 1.0
        {1.0f, 2.0f, 0.0f, 1.0f},   // 1.25: the interval
        {1.0f, 2.0f, 0.0f, 1.0f},   // 1.5: C starts
        {1.0f, 2.0f, 0.25f, 1.0f},  // 1.75
        {1.0f, 2.0f, 0.5f, 1.0f},   // 2.0
        {1.0f, 2.0f, 0.75f, 1.0f},  // 2.25
        {1.0f, 2.0f, 1.0f, 1.0f},   // 2.5
    };
    for (const Moment& m : expected) {
        m_Engine.Tick(Frame);
        EXPECT_FLOAT_EQ(a, m.A);
        EXPECT_FLOAT_EQ(b, m.B);
        EXPECT_FLOAT_EQ(c, m.C);
        EXPECT_FLOAT_EQ(d, m.D);
    }
    EXPECT_FALSE(sequence.IsActive());
    // D.Start comes in the first frame because reaching a tween's start already starts it, even
    // with its value still 0.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("A.Start", "B.Start", "D.Start", "B.Complete", "D.Complete",
                                              "A.Complete", "C.Start", "C.Complete"));
}

TEST_F(SequenceTest, CallbacksFireInTimelineOrderBetweenTheTweens) {
    float a = 0.0f, b = 0.0f;
    m_Tweens.CreateSequence()
        .AppendCallback(Note("first"))
        .Append(Linear(a, 1.0f, 0.5f, "A"))
        .AppendCallback(Note("between"))
        .Append(Linear(b, 1.0f, 0.5f, "B"))
        .InsertCallback(0.75f, Note("inside B"))
        .AppendCallback(Note("last"))
        .OnComplete(Note("sequence complete"))
        .OnKill(Note("sequence kill"));
    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 5; ++i) {
        m_Engine.Tick(Frame);
        frames.push_back(m_Journal.Take());
    }
    // At 0.5 one frame finishes A, fires the callback there and starts B, in the order they were
    // added. The callback at 0.75 was added after B but falls in a frame where B writes nothing.
    // The fifth frame shows that nothing fires after the end.
    EXPECT_THAT(frames, ElementsAre(ElementsAre("first", "A.Start"),
                                    ElementsAre("A.Complete", "between", "B.Start"), ElementsAre("inside B"),
                                    ElementsAre("B.Complete", "last", "sequence complete", "sequence kill"),
                                    IsEmpty()));
}

// The timeline has no length, yet the first move goes from before the start to 0 and so crosses
// both callbacks.
TEST_F(SequenceTest, ACallbackOnlySequenceRunsOnItsFirstFrame) {
    m_Tweens.CreateSequence().AppendCallback(Note("one")).AppendCallback(Note("two"));
    Frames(1);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("one", "two"));
}

TEST_F(SequenceTest, RestartLoopsRewindAndRepeatTheCallbacks) {
    float a = 0.0f;
    m_Tweens.CreateSequence()
        .AppendCallback(Note("go"))
        .Append(Linear(a, 4.0f, 0.5f, "A"))
        .SetLoops(2)
        .OnComplete(Note("done"));
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        m_Engine.Tick(Frame);
        seen.push_back(a);
    }
    // The third frame is 0.25 into the second loop, so the value is back at 2 after the rewind.
    // The fifth frame comes after the end and changes nothing.
    EXPECT_THAT(seen, ElementsAre(2.0f, 4.0f, 2.0f, 4.0f, 4.0f));
    // The callback and A's completion repeat with the loop, but A.Start is written once: a rewind
    // does not make the tween announce its start again.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("go", "A.Start", "A.Complete", "go", "A.Complete", "done"));
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    float a = 0.0f, b = 0.0f;
    m_Tweens.CreateSequence()
        .Append(Linear(a, 1.0f, 0.5f, "A"))
        .Append(Linear(b, 1.0f, 0.5f, "B"))
        .SetLoops(2, LoopType::Yoyo);
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < 8; ++i) {
        m_Engine.Tick(Frame);
        seen.emplace_back(a, b);
    }
    // The first four frames play A and then B; the next four undo B before A, ending with both at
    // their start values.
    EXPECT_THAT(seen, ElementsAre(std::pair(0.5f, 0.0f), std::pair(1.0f, 0.0f), std::pair(1.0f, 0.5f),
                                  std::pair(1.0f, 1.0f), std::pair(1.0f, 0.5f), std::pair(1.0f, 0.0f),
                                  std::pair(0.5f, 0.0f), std::pair(0.0f, 0.0f)));
}

TEST_F(SequenceTest, DelaysOfTheSequenceAndOfNestedTweensCount) {
    float a = 0.0f;
    m_Tweens.CreateSequence().Append(Linear(a, 1.0f, 0.5f, "A").SetDelay(0.25f)).SetDelay(0.5f);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        m_Engine.Tick(Frame);
        seen.push_back(a);
    }
    // The sequence waits 0.5 and A another 0.25, so A begins at 0.75. The frame at 1.0 finds it
    // halfway and the one at 1.25 at its end.
    EXPECT_THAT(seen, ElementsAre(0.0f, 0.0f, 0.0f, 0.5f, 1.0f, 1.0f));
}

TEST_F(SequenceTest, NestedSequencesPlayInsideTheirParent) {
    float a = 0.0f, b = 0.0f;
    // Two loops of 0.5 give the inner sequence a span of 1, so it fills 0.5 to 1.5 on the outer
    // timeline.
    Sequence inner = m_Tweens.CreateSequence().Append(Linear(b, 1.0f, 0.5f, "B")).SetLoops(2);
    m_Tweens.CreateSequence().Append(Linear(a, 1.0f, 0.5f, "A")).Append(inner);
    Frames(3);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Frames(2);
    // At 1.25 the inner sequence is 0.75 in, which is 0.25 into its second loop, so the value
    // matches the one in the first.
    EXPECT_FLOAT_EQ(b, 0.5f);  // the second loop of the inner one
    Frames(1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillWithCompletePlaysTheRestAtOnce) {
    float a = 0.0f, b = 0.0f;
    Sequence sequence = m_Tweens.CreateSequence()
                            .Append(Linear(a, 1.0f, 1.0f, "A"))
                            .AppendCallback(Note("between"))
                            .Append(Linear(b, 1.0f, 1.0f, "B"))
                            .OnKill(Note("kill"));
    Frames(1);
    // Drops A.Start, leaving only what the kill itself causes.
    m_Journal.Take();
    sequence.Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Completing early still passes through the rest of the timeline in order, callbacks included,
    // before the kill is reported.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("A.Complete", "between", "B.Start", "B.Complete", "kill"));
}

TEST_F(SequenceTest, KillWithoutCompleteLeavesEverythingWhereItIs) {
    float a = 0.0f;
    bool nestedKilled = false;
    Tween nested = Linear(a, 1.0f, 1.0f, "A").OnKill([&] { nestedKilled = true; });
    Sequence sequence = m_Tweens.CreateSequence().Append(nested).AppendCallback(Note("never"));
    Frames(2);
    // A nested tween cannot be killed by itself: the call logs a warning and leaves it active.
    nested.Kill();  // only with its sequence
    EXPECT_TRUE(nested.IsActive());
    EXPECT_EQ(m_Log.Warnings.size(), 1u);
    sequence.Kill();
    // Enough frames to reach the callback at 1.0 if the sequence were still playing.
    Frames(4);
    EXPECT_FLOAT_EQ(a, 0.5f);
    // The sequence's kill reaches the nested tween's own OnKill.
    EXPECT_TRUE(nestedKilled);
    EXPECT_FALSE(nested.IsActive());
    EXPECT_THAT(m_Journal.Take(), ElementsAre("A.Start"));
}

TEST_F(SequenceTest, KillByTargetOfANestedTweenKillsTheWholeSequence) {
    int target = 0;
    float a = 0.0f, b = 0.0f;
    Sequence sequence = m_Tweens.CreateSequence()
                            .Append(Linear(a, 1.0f, 1.0f, "A"))
                            .Append(Linear(b, 1.0f, 1.0f, "B").SetTarget(&target).SetId("b"));
    EXPECT_TRUE(m_Tweens.IsTweening(&target));
    // Counts the sequence as one, although the match comes from a tween inside it; A, which has no
    // such target, ends with it.
    EXPECT_EQ(m_Tweens.Kill(&target), 1);
    EXPECT_FALSE(sequence.IsActive());

    Sequence other = m_Tweens.CreateSequence().Append(Linear(b, 1.0f, 1.0f, "B").SetId("b"));
    EXPECT_EQ(m_Tweens.KillById("b"), 1);
    EXPECT_FALSE(other.IsActive());
}

TEST_F(SequenceTest, ACallbackMayKillItsOwnSequence) {
    float a = 0.0f;
    // Declared before it is assigned because the callback captures it by reference and needs the
    // finished handle when it runs.
    Sequence sequence;
    sequence = m_Tweens.CreateSequence()
                   .AppendCallback([&] { sequence.Kill(); })
                   .AppendCallback(Note("after the kill"))
                   .Append(Linear(a, 1.0f, 1.0f, "A"));
    Frames(2);
    EXPECT_FALSE(sequence.IsActive());
    // The kill stops the move at the first item, so the second callback at the same time never
    // fires and A never starts.
    EXPECT_THAT(m_Journal.Take(), IsEmpty());
    EXPECT_FLOAT_EQ(a, 0.0f);
}

TEST_F(SequenceTest, WhatCannotGoIntoASequenceIsRefusedWithALogLine) {
    float a = 0.0f, b = 0.0f;
    Tween started = Linear(a, 1.0f, 1.0f, "A");
    Frames(1);
    Sequence sequence = m_Tweens.CreateSequence().Append(started);
    EXPECT_EQ(sequence.GetDuration(), 0.0f);
    sequence.Append(sequence);
    // One error for the tween that had already started and one for adding the sequence to itself.
    EXPECT_EQ(m_Log.Errors.size(), 2u);

    Tween once = Linear(b, 1.0f, 1.0f, "B");
    sequence.Append(once);
    m_Tweens.CreateSequence().Append(once);  // already in one
    EXPECT_EQ(m_Log.Errors.size(), 3u);

    // This frame starts the sequence, which closes it to further additions.
    Frames(1);
    sequence.Append(Linear(b, 2.0f, 1.0f, "C"));  // playing already
    EXPECT_EQ(m_Log.Errors.size(), 4u);
    // The refused tween left the length at that of B alone.
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 1.0f);
}

TEST_F(SequenceTest, AnEndlessTweenRunsOnceInASequence) {
    float a = 0.0f;
    Sequence sequence = m_Tweens.CreateSequence().Append(Linear(a, 1.0f, 0.5f, "A").SetLoops(-1));
    // The error reports the change to one loop; the tween is still added, as the length of 0.5
    // shows.
    EXPECT_EQ(m_Log.Errors.size(), 1u);
    EXPECT_FLOAT_EQ(sequence.GetDuration(), 0.5f);
    // Two frames finish the single loop; the third goes past the end.
    Frames(3);
    EXPECT_FALSE(sequence.IsActive());
}

}  // namespace
}  // namespace engine::tween
