/*
 * Checks the fitters and the walking hand against a real engine with hand-computed numbers. The
 * fitter tests build a small object tree, call Fit directly and read the resulting rectangle,
 * rotation or scale, so no frame has to pass. The hand test ticks the engine instead, because the
 * walk advances with frame time, and it counts running routines to catch walks that are left over
 * or doubled.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "shell/scene/DiagonalFitterComponent.h"
#include "shell/scene/FollowingHand.h"
#include "shell/scene/ScreenFitterBehaviour.h"
#include "shell/scene/VerticalFitterComponent.h"

namespace GameView {
namespace {

// The test framework builds a new fixture for each test, so every test gets its own engine and
// scene and no objects carry over.
class ScreenFittersTest : public ::testing::Test {
protected:
    // The expected values take the size delta as the full size, which holds while the object's
    // anchors coincide.
    engine::GameObject* Container(float width, float height) {
        engine::GameObject* object = Engine.GetScenes().GetActiveScene().CreateObject("Container");
        object->GetRectTransform().SetSizeDelta({width, height});
        return object;
    }
    engine::Engine Engine;
};

// Vertical tells which side should carry the diagonal; Angle is in degrees, negative for the
// clockwise modes.
struct DiagonalCase {
    DiagonalFitterComponent::Mode Mode;
    bool Vertical;
    float Angle;
};

TEST_F(ScreenFittersTest, DiagonalStripSpansAndTurnsAlongItsContainer) {
    // The angles come from a 300 by 400 container: atan2(400, 300) is 53.13 degrees for a
    // horizontal strip, and 90 minus that is 36.87 for a vertical one.
    const DiagonalCase cases[] = {
        {DiagonalFitterComponent::Mode::HorizontalCCW, false, 53.13f},
        {DiagonalFitterComponent::Mode::HorizontalCW, false, -53.13f},
        {DiagonalFitterComponent::Mode::VerticalCW, true, -36.87f},
        {DiagonalFitterComponent::Mode::VerticalCCW, true, 36.87f},
    };
    for (const DiagonalCase& c : cases) {
        // Each case needs a new fitter, since one that has already handled this container size
        // would ignore a changed mode.
        engine::GameObject* container = Container(300.0f, 400.0f);
        engine::GameObject* strip = container->CreateChild("Strip");
        auto* fitter = strip->AddComponent<DiagonalFitterComponent>();
        fitter->m_mode = c.Mode;
        fitter->Fit();
        const engine::Rect rect = strip->GetRectTransform().GetRect();
        // The diagonal of 300 by 400 is exactly 500, so rounding to whole units does not show
        // here.
        EXPECT_FLOAT_EQ(c.Vertical ? rect.Height : rect.Width, 500.0f);
        // The expected angles are given to two decimals, hence the tolerance.
        EXPECT_NEAR(strip->GetRectTransform().GetLocalRotation(), c.Angle, 0.01f);
        EXPECT_EQ(strip->GetRectTransform().GetLocalPosition(), (engine::Vector2{0.0f, 0.0f}));

        // The same container size does not refit, even after something moved the strip.
        strip->GetRectTransform().SetLocalRotation(10.0f);
        fitter->Fit();
        EXPECT_FLOAT_EQ(strip->GetRectTransform().GetLocalRotation(), 10.0f);
        container->DestroyImmediate();
    }
}

TEST_F(ScreenFittersTest, VerticalFitterScalesChildrenBelowTheDesignHeight) {
    engine::GameObject* panel = Container(390.0f, 900.0f);
    engine::GameObject* a = panel->CreateChild("A");
    engine::GameObject* b = panel->CreateChild("B");
    auto* fitter = panel->AddComponent<VerticalFitterComponent>();
    fitter->m_MinHeight = 1200;
    fitter->Fit();
    // 900 of 1200 gives 0.75. One child is read on X and the other on Y, which covers both axes
    // and more than the first child.
    EXPECT_FLOAT_EQ(a->GetRectTransform().GetLocalScale().X, 0.75f);
    EXPECT_FLOAT_EQ(b->GetRectTransform().GetLocalScale().Y, 0.75f);
    // Growing past the design height must bring the scale back to 1, not raise it to 1.25.
    panel->GetRectTransform().SetSizeDelta({390.0f, 1500.0f});
    fitter->Fit();
    EXPECT_FLOAT_EQ(a->GetRectTransform().GetLocalScale().X, 1.0f);
}

TEST_F(ScreenFittersTest, ScreenFitterReachesTheTopEdgeFromItsPivot) {
    engine::GameObject* object = Engine.GetScenes().GetActiveScene().CreateObject("Back");
    engine::RectTransform& rt = object->GetRectTransform();
    // Both anchors in the middle and the pivot at the bottom put the pivot at half the canvas
    // height, with the whole rectangle above it. The starting height of 10 has no part in the
    // result.
    rt.SetAnchorMin({0.5f, 0.5f});
    rt.SetAnchorMax({0.5f, 0.5f});
    rt.SetPivot({0.5f, 0.0f});
    rt.SetSizeDelta({100.0f, 10.0f});
    auto* fitter = object->AddComponent<ScreenFitterBehaviour>();
    fitter->m_SnapMode = ScreenFitterBehaviour::SnapMode::TopEdge;
    fitter->Fit();
    // From the middle of the 844-high canvas up to its top.
    EXPECT_FLOAT_EQ(rt.GetRect().Height, 422.0f);
}

TEST_F(ScreenFittersTest, HandWalksToTheEndAndBackPausingAFrameAtEachEnd) {
    engine::GameObject* root = Engine.GetScenes().GetActiveScene().CreateObject("Root");
    std::vector<engine::RectTransform*> targets;
    // The targets lie 10 units apart, exactly one frame's step at the speed set below, so each
    // tick ends on a target.
    for (float x : {100.0f, 110.0f, 120.0f}) {
        engine::GameObject* target = root->CreateChild("T");
        target->GetRectTransform().SetAnchoredPosition({x, 0.0f});
        targets.push_back(&target->GetRectTransform());
    }
    engine::GameObject* hand = root->CreateChild("Hand");
    auto* following = root->AddComponent<FollowingHand>();
    following->m_Hand = hand;
    following->StartFollowing();
    EXPECT_FALSE(following->IsFollowing()) << "no targets: nothing starts";
    following->AddTargets(targets);
    following->SetSpeed(600.0f);  // 10 units a frame at 60 frames a second
    // Starting on the first target makes the walk head straight for the second, so the first
    // recorded value is 110 and not 100.
    following->SetStartPostion(targets[0]->GetWorldPosition());
    following->StartFollowing();
    EXPECT_TRUE(hand->IsActiveSelf());
    std::vector<float> xs;
    for (int i = 0; i < 8; ++i) {
        Engine.Tick(1.0f / 60.0f);
        // Measured from the root, because the targets were placed relative to it and the root's
        // own canvas position should not matter.
        xs.push_back(hand->GetRectTransform().GetWorldPosition().X -
                     root->GetRectTransform().GetWorldPosition().X);
    }
    // A (the start, before any frame time), B, C, a frame at C, B, A, a frame at A, B, C.
    const std::vector<float> expected{110.0f, 120.0f, 120.0f, 110.0f, 100.0f, 100.0f, 110.0f, 120.0f};
    // The lengths must match before the loop indexes both lists, so this check ends the test on
    // failure.
    ASSERT_EQ(xs.size(), expected.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        EXPECT_NEAR(xs[i], expected[i], 0.01f) << i;
    }
    // Taken while the hand walks, so the count includes that walk; the later checks compare with
    // it and need not know what else runs.
    const std::size_t walking = Engine.GetRoutines().GetRunningCount();
    following->StartFollowing();  // again while it walks: still one walk, and one stop ends it
    EXPECT_EQ(Engine.GetRoutines().GetRunningCount(), walking);
    following->StopFollowing();
    EXPECT_FALSE(hand->IsActiveSelf());
    EXPECT_FALSE(following->IsFollowing());
    EXPECT_EQ(Engine.GetRoutines().GetRunningCount(), walking - 1);

    following->StartFollowing();
    // The component sits on the root, so deactivating it must end the walk without a call to
    // StopFollowing and clear the running state, or the next start would be refused.
    root->SetActive(false);  // its walk ends with the object
    EXPECT_FALSE(following->IsFollowing());
    root->SetActive(true);
    following->StartFollowing();
    EXPECT_TRUE(following->IsFollowing()) << "it walks again";
    // The same count as during the first walk shows that the interrupted one left no routine
    // behind.
    EXPECT_EQ(Engine.GetRoutines().GetRunningCount(), walking);
}

}  // namespace
}  // namespace GameView
