/*
 * Plays the shortcut tweens on a real Engine by ticking it in fixed steps and compares the
 * properties they write with values worked out by hand. The fixture supplies one object and its
 * transform, and a small component stands in for a widget with alpha and colour. The first tests
 * check the motions halfway and at the end, with a linear ease where the middle matters. The shake
 * tests reseed the manager's random source to make paths repeatable. The last ones destroy or kill
 * objects while their tweens still play.
 */
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/testing/LogCapture.h"
#include "engine/tween/Shortcuts.h"

namespace engine::tween {
namespace {

// Four frames make one second. A quarter is exact in binary, so the summed time lands on the end
// of a one-second tween without rounding.
constexpr float Frame = 0.25f;

// Something with an alpha and a colour, as a widget has.
class Tinted : public Component {
public:
    float GetAlpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }
    Rgba GetColour() const { return m_Colour; }
    void SetColour(Rgba colour) { m_Colour = colour; }

private:
    float m_Alpha = 1.0f;
    Rgba m_Colour{0, 0, 0, 255};
};

class ShortcutsTest : public ::testing::Test {
protected:
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Tick(Frame);
        }
    }
    GameObject* Create(const char* name) { return m_Engine.GetScenes().GetActiveScene().CreateObject(name); }

    // The members below initialise in this order and build on one another: the manager and the
    // object come from the engine, and the transform from the object. Moving one above what it
    // uses would break the fixture.
    engine::testing::LogCapture m_Log;
    Engine m_Engine;
    TweenManager& m_Tweens = TweenManager::For(m_Engine);
    GameObject* m_Object = Create("Object");
    RectTransform& m_Rect = m_Object->GetRectTransform();
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.X, expected.X, 1e-3f);
    EXPECT_NEAR(actual.Y, expected.Y, 1e-3f);
}

// Halfway values are the mean of start and end: the size goes from 100 by 100 to 200 by 50, so it
// passes 150 by 75, and the scale goes from 1 to 3 through 2.
TEST_F(ShortcutsTest, RectTransformTweensMoveTheirProperty) {
    ScaleTo(m_Rect, 3.0f, 1.0f).SetEase(Ease::Linear);
    SizeDeltaTo(m_Rect, {200.0f, 50.0f}, 1.0f).SetEase(Ease::Linear);
    MoveAnchored(m_Rect, {40.0f, -20.0f}, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(m_Rect.GetLocalScale(), {2.0f, 2.0f});
    ExpectNear(m_Rect.GetSizeDelta(), {150.0f, 75.0f});
    ExpectNear(m_Rect.GetAnchoredPosition(), {20.0f, -10.0f});
    Frames(2);
    ExpectNear(m_Rect.GetLocalScale(), {3.0f, 3.0f});
    ExpectNear(m_Rect.GetAnchoredPosition(), {40.0f, -20.0f});
}

TEST_F(ShortcutsTest, SingleAxisMovesLeaveTheOtherAxisFree) {
    m_Rect.SetAnchoredPosition({10.0f, 10.0f});
    MoveAnchoredX(m_Rect, 30.0f, 1.0f).SetEase(Ease::Linear);
    Frames(2);
    // Written halfway through the X tween. The later frames must carry this 99 along instead of
    // restoring the 10 that Y had at the start.
    m_Rect.SetAnchoredPosition({m_Rect.GetAnchoredPosition().X, 99.0f});  // someone else moves Y
    Frames(2);
    ExpectNear(m_Rect.GetAnchoredPosition(), {30.0f, 99.0f});

    // No ease is set as only the end value is checked, and two frames cover the whole half second.
    MoveAnchoredY(m_Rect, 0.0f, 0.5f);
    Frames(2);
    ExpectNear(m_Rect.GetAnchoredPosition(), {30.0f, 0.0f});
}

TEST_F(ShortcutsTest, LocalAndWorldMovesPlaceThePivotInTheirSpace) {
    GameObject* child = m_Object->CreateChild("Child");
    RectTransform& rect = child->GetRectTransform();
    // The offset and the scale of 2 on the parent make local, anchored and world values differ, so
    // a move that mixed up the spaces would miss its target.
    m_Rect.SetAnchoredPosition({50.0f, 0.0f});
    m_Rect.SetLocalScale({2.0f, 2.0f});

    MoveWorld(rect, {100.0f, 100.0f}, 0.5f);
    Frames(2);
    ExpectNear(rect.GetWorldPosition(), {100.0f, 100.0f});

    MoveLocal(rect, {-10.0f, 5.0f}, 0.5f);
    Frames(2);
    ExpectNear(rect.GetLocalPosition(), {-10.0f, 5.0f});

    MoveWorldY(rect, 300.0f, 0.5f);
    Frames(2);
    // X must stay where the preceding local move put it, so the expected value is that local point
    // taken through the parent's transform.
    ExpectNear(rect.GetWorldPosition(), {m_Rect.TransformPoint({-10.0f, 5.0f}).X, 300.0f});
    MoveLocalX(rect, 7.0f, 0.5f);
    Frames(2);
    EXPECT_NEAR(rect.GetLocalPosition().X, 7.0f, 1e-3f);
}

// Half is the mean of From and the end that the mode works out. For 350 to 10 by the shortest way
// the end is 370, so the middle is 360 and not 180. Each case sets its own start rotation, and
// four frames finish its tween before the next one begins.
TEST_F(ShortcutsTest, RotationModes) {
    struct Case {
        const char* Name;
        float From;
        float Degrees;
        RotateMode Mode;
        float Half;
        float End;
    };
    const Case cases[] = {
        {"absolute goes the long way", 10.0f, 350.0f, RotateMode::Absolute, 180.0f, 350.0f},
        {"shortest goes back through zero", 10.0f, 350.0f, RotateMode::Shortest, 0.0f, -10.0f},
        {"shortest forwards", 350.0f, 10.0f, RotateMode::Shortest, 360.0f, 370.0f},
        {"additive turns by the angle", 90.0f, 720.0f, RotateMode::Additive, 450.0f, 810.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Rect.SetLocalRotation(c.From);
        RotateTo(m_Rect, c.Degrees, 1.0f, c.Mode).SetEase(Ease::Linear);
        Frames(2);
        EXPECT_NEAR(m_Rect.GetLocalRotation(), c.Half, 1e-3f);
        Frames(2);
        EXPECT_NEAR(m_Rect.GetLocalRotation(), c.End, 1e-3f);
    }
}

// With two jumps in one second each lasts two frames, so frame one is at a peak of 40 above X = 25
// and frame two is back on the line at X = 50.
TEST_F(ShortcutsTest, JumpArcsAboveTheWayAndLands) {
    JumpAnchored(m_Rect, {100.0f, 0.0f}, 40.0f, 2, 1.0f).SetEase(Ease::Linear);
    Frames(1);  // the top of the first jump
    ExpectNear(m_Rect.GetAnchoredPosition(), {25.0f, 40.0f});
    Frames(1);  // between the jumps
    ExpectNear(m_Rect.GetAnchoredPosition(), {50.0f, 0.0f});
    Frames(2);
    ExpectNear(m_Rect.GetAnchoredPosition(), {100.0f, 0.0f});
}

// Runs one shake from (5, 5) and records the position after each of 40 ticks of 1/32 second. That
// is 1.25 seconds, so a one-second shake is over by then and the last entries show the resting
// place.
std::vector<Vector2> ShakePath(Engine& engine, RectTransform& rect, std::uint64_t seed, const Shake& shake) {
    // Held by pointer so that copies of the callable go on drawing from one sequence of numbers.
    auto generator = std::make_shared<std::mt19937_64>(seed);
    TweenManager::For(engine).SetRandomSource([generator] { return (*generator)(); });
    rect.SetAnchoredPosition({5.0f, 5.0f});
    ShakeAnchored(rect, shake);
    std::vector<Vector2> path;
    for (int i = 0; i < 40; ++i) {
        engine.Tick(1.0f / 32.0f);
        path.push_back(rect.GetAnchoredPosition());
    }
    return path;
}

TEST_F(ShortcutsTest, ShakeStaysWithinItsStrengthAndEndsWhereItStarted) {
    const Shake shake{.Duration = 1.0f, .Strength = {10.0f, 4.0f}, .Vibrato = 8, .Randomness = 90.0f};
    const std::vector<Vector2> path = ShakePath(m_Engine, m_Rect, 7, shake);
    float widest = 0.0f;
    for (Vector2 p : path) {
        // Positions lie on straight lines between offsets, so if no offset exceeds the strength on
        // an axis, nothing between two of them can either.
        EXPECT_LE(std::abs(p.X - 5.0f), 10.0f + 1e-3f);
        EXPECT_LE(std::abs(p.Y - 5.0f), 4.0f + 1e-3f);
        widest = std::max(widest, std::abs(p.X - 5.0f));
    }
    // Guards against a shake that passes the limits above by hardly moving.
    EXPECT_GT(widest, 1.0f);
    EXPECT_EQ(path.back(), (Vector2{5.0f, 5.0f}));

    EXPECT_EQ(ShakePath(m_Engine, m_Rect, 7, shake), path);  // the same seed, the same shake
    EXPECT_NE(ShakePath(m_Engine, m_Rect, 8, shake), path);
}

TEST_F(ShortcutsTest, ShakeFadesOutUnlessToldNot) {
    auto lateSwing = [&](bool fadeOut) {
        const Shake shake{.Duration = 1.0f, .Strength = {10.0f, 10.0f}, .Vibrato = 8, .FadeOut = fadeOut};
        const std::vector<Vector2> path = ShakePath(m_Engine, m_Rect, 3, shake);
        float widest = 0.0f;
        // Entries 24 to 27 are ticks 25 to 28, which is 6.25 to 7 on a path of 8 moves. With
        // fading, offsets six and seven have lengths 2.5 and 1.25, so the swing stays below 3.
        // Without it, tick 28 sits on offset seven at the full length of 10.
        for (std::size_t i = 24; i < 28; ++i) {  // the last quarter of the shake
            widest = std::max(widest, std::hypot(path[i].X - 5.0f, path[i].Y - 5.0f));
        }
        return widest;
    };
    EXPECT_LT(lateSwing(true), 3.0f);
    EXPECT_GT(lateSwing(false), 5.0f);
}

TEST_F(ShortcutsTest, ComponentValuesThroughTheirAccessors) {
    auto* tinted = m_Object->AddComponent<Tinted>();
    FadeTo(*tinted, &Tinted::GetAlpha, &Tinted::SetAlpha, 0.0f, 1.0f).SetEase(Ease::InBack);
    ColourTo(*tinted, &Tinted::GetColour, &Tinted::SetColour, Rgba{255, 100, 0, 0}, 1.0f)
        .SetEase(Ease::OutBack);
    Frames(1);
    EXPECT_FLOAT_EQ(tinted->GetAlpha(), 1.0f);  // InBack dips below the start: kept within 0 to 1
    Frames(2);
    EXPECT_EQ(tinted->GetColour().R, 255);  // OutBack overshoots: kept within a channel
    Frames(1);
    EXPECT_FLOAT_EQ(tinted->GetAlpha(), 0.0f);
    EXPECT_EQ(tinted->GetColour(), (Rgba{255, 100, 0, 0}));

    FillTo(
        *tinted, [](Tinted& t) { return t.GetAlpha(); }, [](Tinted& t, float v) { t.SetAlpha(v); }, 0.5f,
        0.5f);
    EXPECT_TRUE(m_Tweens.IsTweening(tinted));
    // The fade and colour tweens above have finished and no longer count, which leaves the fill
    // tween.
    EXPECT_EQ(m_Tweens.Kill(m_Object), 1);  // linked to its object
}

TEST_F(ShortcutsTest, KillByObjectStopsEveryTweenOfItsTransformAndComponents) {
    auto* tinted = m_Object->AddComponent<Tinted>();
    GameObject* other = Create("Other");
    ScaleTo(m_Rect, 2.0f, 1.0f);
    MoveAnchored(m_Rect, {1.0f, 1.0f}, 1.0f);
    FadeTo(*tinted, &Tinted::GetAlpha, &Tinted::SetAlpha, 0.0f, 1.0f);
    Tween kept = ScaleTo(other->GetRectTransform(), 2.0f, 1.0f);
    // Matches by target, so the fade, which targets the component, survives this call. The next
    // one finds it through its link to the object.
    EXPECT_EQ(m_Tweens.Kill(&m_Rect), 2);
    EXPECT_EQ(m_Tweens.Kill(m_Object), 1);
    EXPECT_TRUE(kept.IsActive());
}

TEST_F(ShortcutsTest, TweensOfADestroyedObjectAreKilledWithoutTouchingIt) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "destroyed at once" : "destroyed at the end of the frame");
        GameObject* doomed = Create("Doomed");
        GameObject* child = doomed->CreateChild("Child");
        auto* tinted = child->AddComponent<Tinted>();
        bool completed = false;
        bool killed = false;
        Tween scale = ScaleTo(doomed->GetRectTransform(), 2.0f, 1.0f).OnComplete([&] { completed = true; });
        Tween fade =
            FadeTo(*tinted, &Tinted::GetAlpha, &Tinted::SetAlpha, 0.0f, 1.0f).OnKill([&] { killed = true; });
        // The move starts only after 0.5 seconds, so at destruction it is still waiting. The
        // sequence must end because of a link held by a nested tween that has not begun.
        Sequence sequence = m_Tweens.CreateSequence().AppendInterval(0.5f).Append(
            MoveAnchored(child->GetRectTransform(), {9.0f, 9.0f}, 1.0f));
        Frames(1);
        if (immediate) {
            doomed->DestroyImmediate();  // outside a frame: the memory goes now
        } else {
            doomed->Destroy();
        }
        Frames(3);
        EXPECT_FALSE(scale.IsActive());
        EXPECT_FALSE(fade.IsActive());
        EXPECT_FALSE(sequence.IsActive());
        // Losing the object ends a tween without completing it, yet OnKill still runs.
        EXPECT_FALSE(completed);
        EXPECT_TRUE(killed);
        scale.Kill(true);  // nothing left to complete
    }
}

TEST_F(ShortcutsTest, AnObjectDestroyedByAnotherTweensCallbackIsLeftAlone) {
    GameObject* doomed = Create("Doomed");
    // This tween was added first, so its callback destroys the object in the same update that
    // reaches the second tween right after it.
    Tween first = ScaleTo(m_Rect, 2.0f, 1.0f).OnUpdate([&] {
        if (doomed) {
            doomed->DestroyImmediate();
            doomed = nullptr;
        }
    });
    Tween second = ScaleTo(doomed->GetRectTransform(), 2.0f, 1.0f);
    Frames(2);
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(first.IsActive());
    // Completing applies the end value and calls OnUpdate once more, which is why the callback
    // clears doomed after destroying it.
    EXPECT_EQ(m_Tweens.Kill(m_Object, true), 1);
}

TEST_F(ShortcutsTest, KillWithCompleteOfADestroyedObjectDoesNotWriteToIt) {
    GameObject* doomed = Create("Doomed");
    Tween tween = ScaleTo(doomed->GetRectTransform(), 2.0f, 1.0f);
    Frames(1);
    doomed->DestroyImmediate();
    int completions = 0;
    // Registered after the object is gone, so a count above zero could only come from the kill
    // below.
    tween.OnComplete([&] { ++completions; });
    tween.Kill(true);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(tween.IsActive());
}

}  // namespace
}  // namespace engine::tween
