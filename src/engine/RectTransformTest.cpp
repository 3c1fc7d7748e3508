/*
 * Checks the rectangle arithmetic against positions worked out by hand, on a real engine whose
 * canvas starts at 390 x 844. A table runs combinations of anchors, pivot and size under one
 * panel; the fixture's tests cover canvas resizing, offsets, rotation and scale, reparenting and
 * placing by a canvas point. Coordinates are compared with a tolerance, since sines, cosines and
 * fractions leave small rounding residues.
 */
#include <array>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {
namespace {

// An absolute margin. Near 844 neighbouring floats are about 0.00006 apart, so several rounded
// steps fit inside it.
constexpr float Tolerance = 1e-3f;

// A failure is reported at these lines and not at the caller's, so the text has to say which point
// was off.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.X, expected.X, Tolerance) << what;
    EXPECT_NEAR(actual.Y, expected.Y, Tolerance) << what;
}

// The table fills this by position. The five fields share one type, so swapping two of them would
// still compile and quietly test another layout.
struct Layout {
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    Vector2 Pivot;
    Vector2 AnchoredPosition;
    Vector2 SizeDelta;
};

struct RectCase {
    // Becomes part of the generated test's name, so GoogleTest needs it non-empty, unique and made
    // of ASCII letters and digits.
    const char* Name;
    Layout Child;
    Rect ExpectedRect;          // in the child's own space
    Vector2 ExpectedLowerLeft;  // canvas space
    Vector2 ExpectedUpperRight;
};

// The parent is a 200 x 100 panel centred on the 390 x 844 canvas: (95, 372) to (295, 472).
class RectTransformTableTest : public ::testing::TestWithParam<RectCase> {};

TEST_P(RectTransformTableTest, RectAndCornersFollowAnchorsPivotAndSize) {
    Engine engine;
    GameObject* panel = engine.GetScenes().GetActiveScene().CreateObject("Panel");
    // Anchors, pivot and position keep their centred defaults, so the size alone places the panel:
    // (390 - 200) / 2 = 95 and (844 - 100) / 2 = 372.
    panel->GetRectTransform().SetSizeDelta({200.0f, 100.0f});
    RectTransform& t = panel->CreateChild("Child")->GetRectTransform();
    const RectCase& c = GetParam();
    t.SetAnchorMin(c.Child.AnchorMin);
    t.SetAnchorMax(c.Child.AnchorMax);
    t.SetPivot(c.Child.Pivot);
    t.SetAnchoredPosition(c.Child.AnchoredPosition);
    t.SetSizeDelta(c.Child.SizeDelta);

    const Rect rect = t.GetRect();
    EXPECT_NEAR(rect.X, c.ExpectedRect.X, Tolerance);
    EXPECT_NEAR(rect.Y, c.ExpectedRect.Y, Tolerance);
    EXPECT_NEAR(rect.Width, c.ExpectedRect.Width, Tolerance);
    EXPECT_NEAR(rect.Height, c.ExpectedRect.Height, Tolerance);
    const auto corners = t.GetWorldCorners();
    ExpectNear(corners[0], c.ExpectedLowerLeft, "lower-left");
    // Nothing is turned in this test, so the remaining two corners combine the coordinates of the
    // expected ones.
    ExpectNear(corners[1], {c.ExpectedLowerLeft.X, c.ExpectedUpperRight.Y}, "upper-left");
    ExpectNear(corners[2], c.ExpectedUpperRight, "upper-right");
    ExpectNear(corners[3], {c.ExpectedUpperRight.X, c.ExpectedLowerLeft.Y}, "lower-right");
}

// In TopLeftCorner the anchor is the panel's corner (95, 472) and the position moves the pivot to
// (100, 467). The pivot is the child's own upper-left corner, so 40 x 30 reaches right to 140 and
// down to 437. In StretchedWithMargins the size is 200 - 20 by 100 - 10, and the centred pivot
// splits the difference into margins of 10 and 5 on either side.
INSTANTIATE_TEST_SUITE_P(
    Layouts, RectTransformTableTest,
    ::testing::Values(RectCase{"CentredFixedSize",
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 20}},
                               {-25, -10, 50, 20},
                               {170, 412},
                               {220, 432}},
                      RectCase{"CentredMoved",
                               {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -5}, {50, 20}},
                               {-25, -10, 50, 20},
                               {180, 407},
                               {230, 427}},
                      RectCase{"StretchedFull",
                               {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                               {-100, -50, 200, 100},
                               {95, 372},
                               {295, 472}},
                      RectCase{"StretchedWithMargins",
                               {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10}},
                               {-90, -45, 180, 90},
                               {105, 377},
                               {285, 467}},
                      RectCase{"TopLeftCorner",
                               {{0, 1}, {0, 1}, {0, 1}, {5, -5}, {40, 30}},
                               {0, -30, 40, 30},
                               {100, 437},
                               {140, 467}},
                      RectCase{"BottomRightPivot",
                               {{1, 0}, {1, 0}, {1, 0}, {0, 0}, {40, 30}},
                               {-40, 0, 40, 30},
                               {255, 372},
                               {295, 402}},
                      RectCase{"TopStrip",
                               {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 24}},
                               {-100, -24, 200, 24},
                               {95, 448},
                               {295, 472}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each test gets its own engine and a panel left at its defaults: 100 x 100, with its pivot at the
// canvas centre, (195, 422).
class RectTransformTest : public ::testing::Test {
protected:
    RectTransformTest() { m_Panel = m_Engine.GetScenes().GetActiveScene().CreateObject("Panel"); }
    Engine m_Engine;
    GameObject* m_Panel;
};

TEST_F(RectTransformTest, RootsLieOnTheCanvasWhoseSizeCanChange) {
    RectTransform& t = m_Panel->GetRectTransform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    t.SetSizeDelta({0, 0});
    auto corners = t.GetWorldCorners();
    ExpectNear(corners[0], {0, 0}, "lower-left");
    ExpectNear(corners[2], {390, 844}, "upper-right");

    // The transform is not touched after the resize, so the new corner shows that the canvas size
    // is read again on each query.
    m_Engine.SetCanvasSize({1080, 1920});
    corners = t.GetWorldCorners();
    ExpectNear(corners[2], {1080, 1920}, "upper-right");
}

TEST_F(RectTransformTest, OffsetsAreTheCornersAgainstTheAnchors) {
    RectTransform& t = m_Panel->CreateChild("Child")->GetRectTransform();
    t.SetAnchorMin({0, 0});
    t.SetAnchorMax({1, 1});
    // Off centre on purpose: at 0.5 the shares on both sides of the pivot are equal, and setters
    // that mixed them up would still pass.
    t.SetPivot({0.25f, 0.75f});
    t.SetOffsetMin({10, 20});
    t.SetOffsetMax({-30, -40});
    ExpectNear(t.GetOffsetMin(), {10, 20}, "offset min");
    ExpectNear(t.GetOffsetMax(), {-30, -40}, "offset max");
    // The size delta is the upper offset less the lower one: -30 - 10 and -40 - 20.
    ExpectNear(t.GetSizeDelta(), {-40, -60}, "size delta");
    // Parent 100 x 100 centred: its corners are (-50, -50) and (50, 50) in its own space.
    const auto corners = t.GetWorldCorners();
    const Vector2 parentLowerLeft = m_Panel->GetRectTransform().GetWorldCorners()[0];
    ExpectNear(corners[0] - parentLowerLeft, {10, 20}, "lower-left");
    // Measured from the parent's lower-left corner, the upper-right anchor is at (100, 100); the
    // offset of (-30, -40) brings it to (70, 60).
    ExpectNear(corners[2] - parentLowerLeft, {70, 60}, "upper-right");
}

TEST_F(RectTransformTest, ScaleAndRotationApplyAroundThePivot) {
    RectTransform& parent = m_Panel->GetRectTransform();
    parent.SetAnchoredPosition({-95, -322});  // pivot at (100, 100) on the canvas
    parent.SetLocalRotation(90.0f);
    parent.SetLocalScale({2.0f, 2.0f});
    RectTransform& child = m_Panel->CreateChild("Child")->GetRectTransform();
    child.SetSizeDelta({10, 10});
    child.SetAnchoredPosition({10, 0});

    ExpectNear(parent.GetWorldPosition(), {100, 100}, "parent pivot");
    ExpectNear(child.GetWorldPosition(), {100, 120}, "child pivot: 10 right, scaled by 2, turned up");
    const auto corners = child.GetWorldCorners();
    // The child's corner (-5, -5) moves by its position to (5, -5), doubles to (10, -10), turns to
    // (10, 10) and lands at (110, 110) once the parent's pivot is added.
    ExpectNear(corners[0], {110, 110}, "lower-left turns to the right");
    EXPECT_NEAR(child.GetWorldRotation(), 90.0f, Tolerance);
    ExpectNear(child.GetWorldScale(), {2, 2}, "world scale");
    // Goes through both levels each way, so it fails if the inverse undoes the steps in the wrong
    // order.
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({3, -4})), {3, -4}, "round trip");
}

TEST_F(RectTransformTest, ReparentingKeepsOrDropsTheWorldPlacement) {
    GameObject* other = m_Engine.GetScenes().GetActiveScene().CreateObject("Other");
    other->GetRectTransform().SetAnchoredPosition({50, 30});
    other->GetRectTransform().SetLocalScale({0.5f, 0.5f});
    other->GetRectTransform().SetLocalRotation(30.0f);
    GameObject* child = m_Panel->CreateChild("Child");
    child->GetRectTransform().SetAnchoredPosition({7, 9});
    const Vector2 before = child->GetRectTransform().GetWorldPosition();

    // The new parent is halved and turned by 30 degrees, so keeping the placement takes a local
    // scale of 2 and a local rotation of -30.
    child->SetParent(other, true);
    ExpectNear(child->GetRectTransform().GetWorldPosition(), before, "kept");
    EXPECT_NEAR(child->GetRectTransform().GetWorldRotation(), 0.0f, Tolerance);
    ExpectNear(child->GetRectTransform().GetWorldScale(), {1, 1}, "kept scale");

    // Without keeping the placement the local values carry over, so the position and scale the
    // next checks read are set back by hand.
    child->SetParent(m_Panel, false);
    child->GetRectTransform().SetAnchoredPosition({7, 9});
    child->GetRectTransform().SetLocalScale({1, 1});
    child->SetParent(other, false);
    ExpectNear(child->GetRectTransform().GetAnchoredPosition(), {7, 9}, "local values stay");
    ExpectNear(child->GetRectTransform().GetWorldScale(), {0.5f, 0.5f}, "the new parent's scale applies");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Placing by a canvas point works under a turned, scaled parent and whatever the anchors.
TEST_F(RectTransformTest, AWorldPositionMovesOnlyThePivot) {
    RectTransform& parent = m_Panel->GetRectTransform();
    parent.SetAnchoredPosition({-95, -322});
    parent.SetLocalRotation(90.0f);
    parent.SetLocalScale({2.0f, 2.0f});
    RectTransform& child = m_Panel->CreateChild("Child")->GetRectTransform();
    // Uneven anchors and an off-centre pivot put the reference point at (-25, -25) in the parent's
    // space, away from its pivot, so leaving that term out would show.
    child.SetAnchorMin({0.0f, 0.0f});
    child.SetAnchorMax({1.0f, 0.5f});
    child.SetPivot({0.25f, 0.5f});
    child.SetSizeDelta({-10, 4});
    child.SetLocalRotation(15.0f);

    // Undoing the parent takes (140, 60) to (40, -40), then (-40, -40) unturned and (-20, -20)
    // unscaled. Less the reference point, that makes an anchored position of (5, 5).
    child.SetWorldPosition({140, 60});
    ExpectNear(child.GetWorldPosition(), {140, 60}, "pivot");
    ExpectNear(child.GetSizeDelta(), {-10, 4}, "size");
    EXPECT_NEAR(child.GetLocalRotation(), 15.0f, Tolerance);
    // (3, 0) doubles to (6, 0) and turns to (0, 6); the parent's place at (100, 100) does not
    // enter.
    ExpectNear(parent.TransformVector({3, 0}), {0, 6}, "a direction turns and scales");
}

}  // namespace
}  // namespace engine
