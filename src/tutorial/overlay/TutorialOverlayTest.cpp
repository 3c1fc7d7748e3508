/*
 * Drives the tutorial overlay through a started world with two marked buttons and checks taps,
 * highlight, hand, blackout and marker lookup. Most tests start a one-step stage that waits for a
 * tap on the first button, then send pointer events or move the target and tick before looking at
 * the result. Click counters show what reached the game, while the recorder and the queue show how
 * far the stage got. The pool tests skip the stage and ask the container's target pool directly.
 */
#include "tutorial/overlay/TutorialLayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/widgets/Mesh.h"
#include "tutorial/overlay/TutorialHighlightBehaviour.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial {
namespace {

using Events = std::vector<std::string>;

constexpr float Tolerance = 1e-3f;

// Takes corner 0 as the origin and corner 2 as the opposite one, which gives a proper rectangle as
// long as the object is neither turned nor mirrored.
engine::Rect WorldRect(engine::GameObject& object) {
    const auto c = object.GetRectTransform().GetWorldCorners();
    return {c[0].X, c[0].Y, c[2].X - c[0].X, c[2].Y - c[0].Y};
}

void ExpectRect(engine::Rect actual, engine::Rect expected, const char* what) {
    EXPECT_NEAR(actual.X, expected.X, Tolerance) << what;
    EXPECT_NEAR(actual.Y, expected.Y, Tolerance) << what;
    EXPECT_NEAR(actual.Width, expected.Width, Tolerance) << what;
    EXPECT_NEAR(actual.Height, expected.Height, Tolerance) << what;
}

// The marker is taken by value because the coroutine's frame must keep it across the wait; the
// layer is a reference and has to outlive the routine. Both reports come after the wait, so a
// recorded "Tapped" proves that the wait ended.
engine::Routine TapOn(TutorialLayer& layer, std::string marker, bool activate) {
    co_yield layer.HighlightPointAndWaitUserInteraction(marker, activate);
    layer.ReportStepFinished("Tapped");
    layer.ReportStageFinished();
}

class TutorialOverlayTest : public ::testing::Test {
protected:
    TutorialOverlayTest() {
        World.Start();
        // The buttons span 50 to 150 by 100 to 160 and 200 to 300 by 400 to 460, so the taps at
        // (100, 130) and (250, 430) below hit their centres.
        Shop = World.AddMarkedButton("Shop", {50, 100, 100, 60});
        Other = World.AddMarkedButton("Other", {200, 400, 100, 60});
        Shop->OnClick.AddListener([this] { ++ShopClicks; });
        Other->OnClick.AddListener([this] { ++OtherClicks; });
    }

    void StartTapStage(bool activate) {
        // The lambda is no coroutine itself: it hands its copy of the flag to TapOn, whose frame
        // holds it from then on.
        World.AddStage("TapShop",
                       [activate](TutorialLayer& layer) { return TapOn(layer, "Shop", activate); });
        World.Report("Main");
        World.Tick();
    }
    // Queues the event without a tick, unlike Release, so a test that wants the press handled in a
    // frame of its own must tick after it.
    void Press(float x, float y) { World.Engine->PushPointerEvent({engine::PointerEvent::Kind::Down, x, y}); }
    void Release(float x, float y) {
        World.Engine->PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        World.Tick();
    }
    // Looked up by path on each call and dereferenced unchecked, so the overlay must already be
    // built under these names.
    engine::GameObject& Area() { return *World.Find("Canvas/TutorialLayer/Blackout/HighlightArea"); }
    engine::GameObject& Hand() { return *World.Find("Canvas/TutorialLayer/Pointer"); }

    Testing::TutorialWorld World;
    engine::widgets::Button* Shop = nullptr;
    engine::widgets::Button* Other = nullptr;
    int ShopClicks = 0;
    int OtherClicks = 0;
};

// The blocker lets only a whole tap on the awaited control through.
TEST_F(TutorialOverlayTest, OnlyATapThatStartsAndEndsOnTheAwaitedControlPasses) {
    StartTapStage(true);
    World.TapAt(250, 430);
    EXPECT_EQ(OtherClicks, 0) << "every other tap is swallowed";

    Press(100, 130);
    // Press and release go into separate frames, so the blocker has to remember where the press
    // began.
    World.Tick();
    Release(250, 430);
    EXPECT_EQ(ShopClicks, 0) << "a press released off the control does nothing";
    EXPECT_EQ(OtherClicks, 0);
    EXPECT_TRUE(World.Queue->IsRunning());

    World.TapAt(100, 130);
    // Gives the routine time to resume after the tap and the run time to end before the events are
    // compared.
    World.Tick(2);
    EXPECT_EQ(ShopClicks, 1);
    EXPECT_EQ(World.Recorder->Events,
              (Events{"started TapShop", "step TapShop/Tapped", "marked TapShop", "finished"}));
    EXPECT_FALSE(World.Queue->IsRunning());

    World.TapAt(250, 430);
    EXPECT_EQ(OtherClicks, 1) << "the game's controls work again after the run";
}

TEST_F(TutorialOverlayTest, WithoutActivationTheTapCompletesTheWaitButClicksNothing) {
    StartTapStage(false);
    World.TapAt(100, 130);
    World.Tick(2);
    // The wait still ends, so the stage finishes although the button's own listener stays silent.
    EXPECT_EQ(ShopClicks, 0);
    EXPECT_EQ(World.Recorder->Events.back(), "finished");
}

TEST_F(TutorialOverlayTest, HighlightAndHandFollowAMovingTarget) {
    StartTapStage(true);
    World.Tick();
    ASSERT_TRUE(Area().IsActiveInHierarchy());
    // The extra size of 16 is split between opposite sides: 8 on each, so 100 by 60 at (50, 100)
    // becomes 116 by 76 at (42, 92).
    ExpectRect(WorldRect(Area()), {50 - 8, 100 - 8, 116, 76}, "the area's extra size around the control");
    EXPECT_NEAR(Hand().GetRectTransform().GetWorldPosition().X, 100, Tolerance) << "bottom middle";
    EXPECT_NEAR(Hand().GetRectTransform().GetWorldPosition().Y, 100, Tolerance);
    EXPECT_NEAR(Hand().GetRectTransform().GetLocalRotation(), 90.0f, Tolerance);

    // Moved without a new highlight call: a single tick must be enough for the area and the hand
    // to catch up. The hand's X becomes 150 + 100 / 2 = 200.
    Shop->GetGameObject().GetRectTransform().SetAnchoredPosition({150, 300});
    World.Tick();
    ExpectRect(WorldRect(Area()), {150 - 8, 300 - 8, 116, 76}, "moved with the control");
    EXPECT_NEAR(Hand().GetRectTransform().GetWorldPosition().X, 200, Tolerance);
    EXPECT_NEAR(Hand().GetRectTransform().GetWorldPosition().Y, 300, Tolerance);
}

TEST_F(TutorialOverlayTest, CustomOffsetsReplaceTheExtraSizeAndShiftTheArea) {
    StartTapStage(true);
    Offsets offsets;
    offsets.CustomOffsets = true;
    offsets.Left = 10;
    offsets.Right = 30;
    World.Layer()->Highlight(HighlightedArea{&Shop->GetGameObject().GetRectTransform(), offsets});
    World.Tick();
    // The left edge goes from 50 to 40 and the right one from 150 to 180, giving a width of 140.
    // The centre moves by (30 - 10) / 2 = 10, and the height stays 60 because the usual extra size
    // no longer applies.
    ExpectRect(WorldRect(Area()), {50 - 10 + 10 - 10, 100, 140, 60}, "40 wider, centre 10 to the right");
    EXPECT_NEAR(WorldRect(Area()).X + WorldRect(Area()).Width / 2, 100 + 10, Tolerance);
}

TEST_F(TutorialOverlayTest, TheCentreKindsPointAtTheMiddleTurnedLikeTheirSide) {
    StartTapStage(true);
    World.Layer()->ShowPointer(
        Pointer{&Shop->GetGameObject().GetRectTransform(), PointerLocation::CenterBottom});
    World.Tick();
    EXPECT_NEAR(Hand().GetRectTransform().GetWorldPosition().X, 100, Tolerance);
    EXPECT_NEAR(Hand().GetRectTransform().GetWorldPosition().Y, 130, Tolerance);
    // The centre kind's angle is 450, a full turn above the side's 90. Taking the remainder lets
    // the check pass whether the transform keeps 450 or reduces it.
    EXPECT_NEAR(std::fmod(Hand().GetRectTransform().GetLocalRotation(), 360.0f), 90.0f, Tolerance);
    EXPECT_NEAR(RotationOf(PointerLocation::CenterBottom), 450.0f, Tolerance);
}

TEST_F(TutorialOverlayTest, HidingTheBlackoutClearsTheHighlight) {
    StartTapStage(true);
    World.Layer()->HideAll();
    World.Tick();
    // The area is checked through the hierarchy, since a hidden parent is enough to hide it; the
    // hand and the blackout must be switched off themselves.
    EXPECT_FALSE(Area().IsActiveInHierarchy());
    EXPECT_FALSE(Hand().IsActiveSelf());
    EXPECT_FALSE(World.Find("Canvas/TutorialLayer/Blackout")->IsActiveSelf());
}

// The control shown last wins its marker; hiding it gives the marker back to the other one.
TEST_F(TutorialOverlayTest, TheControlShownLastWinsItsMarker) {
    auto* second = World.AddMarkedButton("Shop", {0, 600, 50, 50});
    auto pool = World.Container.Resolve<TargetsPool>();
    EXPECT_EQ(pool->GetInteractableTarget("Shop"), second);
    // The full list keeps the order of registration, so the newest control comes last, and the
    // single lookup returns that one.
    EXPECT_EQ(pool->GetAllInteractableTargets("Shop"),
              (std::vector<engine::widgets::Selectable*>{Shop, second}));

    second->GetGameObject().SetActive(false);
    EXPECT_EQ(pool->GetInteractableTarget("Shop"), Shop);
    second->GetGameObject().SetActive(true);
    EXPECT_EQ(pool->GetInteractableTarget("Shop"), second);
    // Hiding and showing puts this button behind the second one in the order, which makes it the
    // latest again.
    Shop->GetGameObject().SetActive(false);
    Shop->GetGameObject().SetActive(true);
    EXPECT_EQ(pool->GetInteractableTarget("Shop"), Shop) << "re-shown, it registers again";

    Shop->GetGameObject().Destroy();
    second->GetGameObject().Destroy();
    World.Tick();
    EXPECT_EQ(pool->GetInteractableTarget("Shop"), nullptr);
    EXPECT_FALSE(World.Layer()->IsInteractionAvailable("Shop"));
    // A caller gets null instead of an operation here, so it has to check before it waits on the
    // result.
    EXPECT_EQ(World.Layer()->WaitUserInteraction("Shop", true), nullptr) << "no wait without a control";
}

TEST_F(TutorialOverlayTest, AnItemNamesItsMarker) {
    auto* marker = Other->GetGameObject().GetComponent<TutorialMarkerBehaviour>();
    // The item replaces the placeholder, so "Food1" gives "Food1Button", and the button must also
    // leave its former marker.
    marker->Marker = "{0}Button";
    marker->SetItem("Food1");
    auto pool = World.Container.Resolve<TargetsPool>();
    EXPECT_EQ(pool->GetInteractableTarget("Food1Button"), Other);
    EXPECT_EQ(pool->GetInteractableTarget("Other"), nullptr);

    // With an empty marker the item's name serves as the whole marker.
    marker->Marker.clear();
    marker->SetItem("Food2");
    EXPECT_EQ(pool->GetInteractableTarget("Food2"), Other);
}

// The blackout is drawn everywhere but over the highlighted control and the room around it.
TEST_F(TutorialOverlayTest, TheBlackoutLeavesTheHighlightOpen) {
    StartTapStage(true);
    World.Tick();
    engine::GameObject* blackout = World.Find("Canvas/TutorialLayer/Blackout");
    engine::widgets::Mesh mesh;
    // A plain quad the size of the 390 by 844 screen is cut directly, so the result can be
    // measured without drawing.
    mesh.AddQuad({0, 0, 390, 844}, {1, 2, 3, 4});
    blackout->GetComponent<TutorialBlackoutCutout>()->ModifyMesh(mesh);

    float covered = 0.0f;
    bool overHole = false;
    const auto& v = mesh.GetVertices();
    const auto& indices = mesh.GetIndices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const engine::Vector2 a = v[indices[i]].Position;
        const engine::Vector2 b = v[indices[i + 1]].Position;
        const engine::Vector2 c = v[indices[i + 2]].Position;
        // Half the cross product is a triangle's area; the absolute value makes the winding
        // irrelevant. Overlapping pieces would raise the sum and gaps would lower it.
        covered += std::abs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2.0f;
        const engine::Vector2 centre{(a.X + b.X + c.X) / 3.0f, (a.Y + b.Y + c.Y) / 3.0f};
        // The area sum alone would accept a hole of the right size in the wrong place, so the
        // triangles' centres are tested against the expected hole too.
        overHole = overHole || engine::Rect{42, 92, 116, 76}.Contains(centre);
        EXPECT_EQ(v[indices[i]].Colour, (engine::Rgba{1, 2, 3, 4}));
    }
    // The screen's 329160 less the hole's 8816 leaves 320344.
    EXPECT_NEAR(covered, 390.0f * 844.0f - 116.0f * 76.0f, 1.0f);
    EXPECT_FALSE(overHole);
}

// A hand of some screen points at its marker's control whenever it shows.
TEST_F(TutorialOverlayTest, APointerSetterPointsItsHandAtItsMarker) {
    engine::GameObject* holder = World.Find("Canvas/MainView")->CreateChild("Hint");
    // Kept inactive while it is put together, because the setter reads its pool, hand and marker
    // at the moment it is enabled; switched on earlier, it would find them unset and do nothing.
    holder->SetActive(false);
    engine::GameObject* handObject = holder->CreateChild("Hand");
    auto* hand = handObject->AddComponent<TutorialPointerBehaviour>();
    hand->Hand = &handObject->GetRectTransform();
    auto* setter = holder->AddComponent<TutorialPointerSetterBehaviour>();
    setter->Init(World.Container.Resolve<TargetsPool>());
    setter->PointerBehaviour = hand;
    setter->Marker = "Other";
    holder->SetActive(true);
    World.Tick();
    EXPECT_EQ(hand->GetTarget(), &Other->GetGameObject().GetRectTransform());
    EXPECT_NEAR(handObject->GetRectTransform().GetWorldPosition().X, 250, Tolerance) << "the bottom's middle";
    EXPECT_NEAR(handObject->GetRectTransform().GetWorldPosition().Y, 400, Tolerance);
}

}  // namespace
}  // namespace Tutorial
