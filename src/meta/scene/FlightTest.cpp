/*
 * Checks the timing of the take-off camera, the rocket's flight, the mast watcher and the hammer
 * by ticking a real engine in fixed steps. The fixture builds the scene, and each test adds only
 * the component it studies, then counts frames to just before and just after a moment that
 * matters. Frame counts therefore depend on the clip lengths set here: changing one means working
 * out the other again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "engine/GameObject.h"
#include "engine/ViewCamera.h"
#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "meta/scene/FollowingCamera.h"
#include "meta/scene/HammerButton.h"
#include "meta/scene/MetaAnimator.h"
#include "meta/scene/RocketAnimator.h"

namespace Meta::UI {
namespace {

// Frames of a fiftieth of a second: one physics step each.
constexpr float Frame = 0.02f;

// The take-off's parts on a scene of their own: a view with a camera, the rocket, its flames,
// and the mast whose "TakeOff" lasts half a second.
class FlightTest : public ::testing::Test {
protected:
    // The scene has to be loaded before its root object can be created in it. The flames and the
    // space background start switched off, so a test that finds them on knows the flight did it.
    // At 0.02 s a frame, the "TakeOff" state lasts 25 frames and the build state 50.
    FlightTest() {
        engine.GetScenes().Register("Meta", [](engine::Scene&) {});
        engine.GetScenes().Load("Meta");
        root = engine.GetScenes().GetActiveScene().CreateObject("Canvas");
        Steps = root->AddComponent<engine::FixedStep>();
        engine::GameObject* world = root->CreateChild("World");
        Camera = world->AddComponent<engine::ViewCamera>();
        RocketObject = world->CreateChild("Rocket");
        Flame = RocketObject->CreateChild("Flame");
        StartFlame = RocketObject->CreateChild("StartFlame");
        Space = root->CreateChild("Space");
        for (engine::GameObject* hidden : {Flame, StartFlame, Space}) {
            hidden->SetActive(false);
        }
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState(std::string(MetaAnimator::TakeOffMastAnimation), 0.5f);
        controller->AddState(std::string(MetaAnimator::BuildAnimationName), 1.0f);
        Mast = root->CreateChild("Mast")->AddComponent<engine::Animator>();
        Mast->SetController(controller);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Tick(Frame);
        }
    }
    // Each call adds another component to the same root, all driving the one Camera, so a test
    // that makes two must stop the first.
    FollowingCamera* MakeCamera() {
        auto* following = root->AddComponent<FollowingCamera>();
        following->m_Target = &RocketObject->GetRectTransform();
        following->m_Camera = Camera;
        following->m_Steps = Steps;
        return following;
    }
    // Only wires the flight up; the test starts it. Both targets lie straight above the start, so
    // a climb shows as a Y above zero.
    Animation::RocketAnimator* MakeFlight() {
        auto* flight = root->AddComponent<Animation::RocketAnimator>();
        flight->m_Rocket = &RocketObject->GetRectTransform();
        flight->m_MastAnimator = Mast;
        flight->m_StartPosition = {0.0f, 0.0f};
        flight->m_FirstTarget = {0.0f, 10.0f};
        flight->m_SecondTarget = {0.0f, 30.0f};
        flight->m_Flame = Flame;
        flight->m_StartFlame = StartFlame;
        flight->m_SpaceBackground = Space;
        flight->m_Shake = Camera;
        flight->m_Steps = Steps;
        flight->m_Speed = 50.0f;
        return flight;
    }

    // Owns the scene that the pointers below lead into; the fixture deletes none of them itself.
    engine::Engine engine;
    engine::GameObject* root = nullptr;
    engine::FixedStep* Steps = nullptr;
    engine::ViewCamera* Camera = nullptr;
    engine::GameObject* RocketObject = nullptr;
    engine::GameObject* Flame = nullptr;
    engine::GameObject* StartFlame = nullptr;
    engine::GameObject* Space = nullptr;
    engine::Animator* Mast = nullptr;
};

TEST_F(FlightTest, ASecondStartOfTheCameraChangesNothingInItsRunningMove) {
    // The target is moved well above the camera first, so that following it gives a movement to
    // measure.
    RocketObject->GetRectTransform().SetAnchoredPosition({0.0f, 300.0f});
    FollowingCamera* once = MakeCamera();
    once->StartCamera();
    Frames(20);
    // The result of 20 unbroken frames is the yardstick for the second run, which also lasts 20
    // frames but is started again halfway.
    const engine::Vector2 single = Camera->GetPosition();
    const float elapsed = once->ElapsedTime();
    EXPECT_GT(single.Y, 0.0f);

    // The second run must begin where the first did. No frame passes between this reset and the
    // stop, so the first follower cannot move the camera again.
    Camera->SetPosition({});
    once->StopCamera();
    EXPECT_FLOAT_EQ(once->ElapsedTime(), elapsed) << "stopping keeps the time";
    FollowingCamera* twice = MakeCamera();
    twice->StartCamera();
    Frames(10);
    // Were this start to begin the move anew, the elapsed time would cover only the last 10
    // frames; were it to add a second move, the camera would end elsewhere.
    twice->StartCamera();
    Frames(10);
    EXPECT_TRUE(twice->IsRunning());
    EXPECT_FLOAT_EQ(twice->ElapsedTime(), elapsed);
    EXPECT_EQ(Camera->GetPosition(), single) << "one move, not two";
}

TEST_F(FlightTest, TheRocketWaitsForTheMastThenClimbsWithFlamesAndAShakingView) {
    Animation::RocketAnimator* flight = MakeFlight();
    Frames(1);
    Mast->Play(MetaAnimator::TakeOffMastAnimation);
    flight->StartFlyAnimation();
    Frames(20);  // 0.4 s of the mast's half second
    EXPECT_EQ(RocketObject->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_FALSE(Flame->IsActiveSelf());

    // With these, 26 frames or 0.52 s have passed since the mast began, just over its 0.5 s, so
    // the climb has had time to begin but not to get far.
    Frames(6);
    EXPECT_GT(RocketObject->GetRectTransform().GetAnchoredPosition().Y, 0.0f);
    EXPECT_TRUE(Flame->IsActiveSelf());
    EXPECT_TRUE(Space->IsActiveSelf());
    EXPECT_TRUE(Camera->IsShaking());
    Frames(20);
    EXPECT_FALSE(StartFlame->IsActiveSelf()) << "the start flame stays below";

    // Stopping has to undo the whole flight, position, flame and shaking, or the next start would
    // begin from a half-finished state.
    flight->StopFlyAnimation();
    EXPECT_EQ(RocketObject->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_FALSE(Flame->IsActiveSelf());
    EXPECT_FALSE(Camera->IsShaking());
    // The mast is not played again: its state has already ended, so this time the flight needs no
    // wait and one frame is enough.
    flight->StartFlyAnimation();
    Frames(1);
    EXPECT_TRUE(Flame->IsActiveSelf()) << "back at the start, it lights up again";
    EXPECT_TRUE(StartFlame->IsActiveSelf());
    EXPECT_TRUE(Camera->IsShaking());
}

// What the lessons and the spaceport wait for: a mast playing a state to its end. A mast that has
// played nothing yet, as on every visit after the spaceport's, stands at rest.
TEST_F(FlightTest, OnlyAMastStatePlayingToItsEndIsAnAnimationInProgress) {
    // The flight is never started in this test, so the answer comes from the mast's state alone.
    Animation::RocketAnimator* flight = MakeFlight();
    Frames(1);
    EXPECT_FALSE(flight->IsAnimationInProgress()) << "nothing played yet";
    Mast->Play(MetaAnimator::BuildAnimationName);
    Frames(10);  // 0.2 s of its second
    EXPECT_TRUE(flight->IsAnimationInProgress());
    // Together with the earlier 10 this makes 55 frames, 1.1 s, which is past the end of the
    // one-second state.
    Frames(45);
    EXPECT_FALSE(flight->IsAnimationInProgress()) << "held on its last frame";
}

TEST_F(FlightTest, TheMastWatcherWaitsATenthAndThenChecksEveryThreeTenths) {
    auto* animator = root->AddComponent<MetaAnimator>();
    animator->m_MastAnimator = Mast;
    int completed = 0;
    animator->OnMastAnimationComplete().Add([&completed] { ++completed; });
    // Replaces the fixture's controller. "Short" ends before the first check, and the build state
    // is cut to 0.5 s so that its end falls between the checks at 0.4 s and 0.7 s.
    Mast->SetController([] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Short", 0.04f);
        controller->AddState(std::string(MetaAnimator::BuildAnimationName), 0.5f);
        return controller;
    }());

    animator->ShowMastAnimation("Short");
    EXPECT_TRUE(animator->IsActiveBlocker());
    Frames(4);  // 0.08 s: the clip is over, the first check not yet due
    EXPECT_EQ(completed, 0);
    // Six frames make 0.12 s, so the check at 0.1 s has now run.
    Frames(2);
    EXPECT_EQ(completed, 1) << "the first check at 0.1 s";
    EXPECT_FALSE(animator->IsActiveBlocker());

    // The times below count from this call, because the new watch starts with its own wait of a
    // tenth.
    animator->BuildMast();
    Frames(24);  // 0.48 s: checks at 0.1 and 0.4 found it playing
    EXPECT_EQ(completed, 1);
    Frames(6);  // the clip ends at 0.5 s, seen by the check at 0.7 s
    EXPECT_EQ(completed, 1);
    // Forty frames make 0.8 s, past the check at 0.7 s. The count rises by exactly one, so the
    // completion is not reported twice.
    Frames(10);
    EXPECT_EQ(completed, 2);
}

TEST_F(FlightTest, AHammerHoldsStillForItsOwnDelayThenSwingsUntilItGoes) {
    engine::GameObject* hammer = root->CreateChild("Hammer");
    // Hidden before the button is added, so that the wait measured here begins when the hammer is
    // shown.
    hammer->SetActive(false);
    engine::GameObject* icon = hammer->CreateChild("Icon");
    auto* button = hammer->AddComponent<HammerButton>();
    button->Swing = &icon->GetRectTransform();

    hammer->SetActive(true);
    const float delay = button->StartDelay();
    EXPECT_GE(delay, HammerButton::MinStartDelay);
    EXPECT_LE(delay, HammerButton::MaxStartDelay);
    // The delay differs between hammers, so the frames are worked out from it, stopping one short.
    // A delay of 1 s would give 49 frames, 0.98 s; the 5 frames that follow would bring it to 1.08
    // s.
    Frames(static_cast<int>(delay / Frame) - 1);
    EXPECT_FALSE(button->IsSwinging());
    EXPECT_FLOAT_EQ(icon->GetRectTransform().GetLocalRotation(), 0.0f);
    Frames(5);
    EXPECT_TRUE(button->IsSwinging());
    EXPECT_NE(icon->GetRectTransform().GetLocalRotation(), 0.0f);

    // Hiding must also put the icon back to zero rotation, or it would stand tilted through the
    // next wait.
    hammer->SetActive(false);
    EXPECT_FALSE(button->IsSwinging());
    EXPECT_FLOAT_EQ(icon->GetRectTransform().GetLocalRotation(), 0.0f);
    hammer->SetActive(true);
    EXPECT_FALSE(button->IsSwinging()) << "a hammer shown again waits again";

    // Disabled and enabled again while it waits: one wait, the new one.
    const std::size_t waiting = engine.GetRoutines().GetRunningCount();
    // The hammer is still in its wait here, as no frame has passed since it was shown. If
    // disabling left the old routine running, the count would be one higher after enabling.
    button->SetEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), waiting);
    button->SetEnabled(false);
    // The longest possible delay plus 5 frames outlasts this hammer's wait whatever its length, so
    // a wait left running would have started the swing by now.
    Frames(static_cast<int>(HammerButton::MaxStartDelay / Frame) + 5);
    EXPECT_FALSE(button->IsSwinging()) << "a disabled hammer does not start swinging";
}

}  // namespace
}  // namespace Meta::UI
