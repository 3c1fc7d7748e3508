/*
 * Tests the flip of the two bonus buttons on the real template, with plain faces in its slots and
 * fakes for ads, dialogs and tutorial progress. The fixture builds the flip with a collectable
 * daily face on top and starts it; each test then steps the engine by hand and reads positions,
 * slots and glow. The times rest on one round: still for 1 s, a flip of 0.76 s, then still for 1 s
 * again, 2.76 s in all. Status and slots change when the flip ends, 1.76 s into the round.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/Image.h"
#include "rewards/bonuses/BonusesTemplates.h"
#include "rewards/bonuses/buttons/IActivatedComponent.h"
#include "rewards/bonuses/buttons/TimedBonusButtonChangeAnimationBehaviour.h"
#include "rewards/bonuses/buttons/TimedBonusButtonChangeCompanions.h"

namespace TimedBonusSystem {
namespace {

// A face whose bonus can be collected or not.
class Face final : public engine::Behaviour, public IActivatedComponent {
public:
    // The flip reads this to decide on the glow, so a test controls the glow by setting
    // Collectable.
    bool IsActive() const override { return Collectable; }
    bool Collectable = false;
};

class Ads final : public RewardSystem::IInterstitialState {
public:
    // Starts enabled, so a flip tied to it runs until a test removes the ads.
    bool IsInterstitialEnabled() const override { return Enabled; }
    void DisableInterstitial() override { Enabled = false; }
    bool Enabled = true;
};

class Presenter final : public GameView::IDialogPresenter {
public:
    bool IsAvailable() const override { return true; }
    // Of these answers only this one varies, as an open dialog is what has to hold the flip.
    bool IsOpened() const override { return Opened; }
    bool IsAnimating() const override { return false; }
    void Open(engine::GameObject*, GameView::StartInstruction) override {}
    void Push(engine::GameObject*, GameView::StartInstruction) override {}
    void Close() override {}
    void Clear() override {}
    bool Opened = false;
};

class Stages final : public Tutorial::ITutorialProgress {
public:
    bool IsPassed(std::string_view) const override { return true; }
    bool IsRunning() const override { return Running; }
    bool Running = false;
};

// The flip template with two faces, daily on top, and a glow; the clock moves by hand.
class BonusButtonsFlipTest : public ::testing::Test {
protected:
    BonusButtonsFlipTest() {
        // A setting of the whole process, not of this engine, so the destructor turns it back on
        // for the tests that follow.
        engine::Log::SetConsoleEnabled(false);
        BonusesTemplates::Register(Engine.GetTemplates());
        Root = Engine.GetScenes().GetActiveScene().CreateObject("Content");
        engine::GameObject* holder = Engine.GetTemplates().Instantiate(BonusesTemplates::FlipPath, Root);
        Flip = holder->GetComponent<TimedBonusButtonChangeAnimationBehaviour>();
        Pauser = holder->GetComponent<TimedBonusButtonChangePauseBehaviour>();
        Daily = MakeFace(Flip->StateTop, "Daily");
        Extra = MakeFace(Flip->StateBottom, "Extra");
        Flip->StateTopContent = &Daily->GetGameObject().GetRectTransform();
        Flip->StateBottomContent = &Extra->GetGameObject().GetRectTransform();
        // The flip template sets no glow, so the fixture supplies one under the hopping button.
        Flip->Glow = holder->Find("Button")->CreateChild("Glow");
        // Set before SetState, which judges the glow at once by the face it puts on top.
        Daily->Collectable = true;
        Flip->SetState(0, false);
    }
    ~BonusButtonsFlipTest() override { engine::Log::SetConsoleEnabled(true); }

    static Face* MakeFace(engine::RectTransform* slot, const std::string& name) {
        return slot->GetGameObject().CreateChild(name)->AddComponent<Face>();
    }
    // Frames of a hundredth of a second.
    void Wait(float seconds) {
        // Adding a half rounds to the nearest frame: 0.31 s gives 31 frames even if the float
        // product falls just short of 31, where plain truncation would lose one. A wait below
        // 0.005 s runs no frame.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            Engine.Tick(0.01f);
        }
    }
    // The parent tells which slot a face is in, because a finished flip swaps the faces between
    // the slots and puts the slots back in place.
    const engine::GameObject* SlotOf(const Face* face) const { return face->GetGameObject().GetParent(); }
    float Y(const engine::RectTransform* transform) const { return transform->GetAnchoredPosition().Y; }

    // Declared before the pointers below, which refer to objects in its scene and own nothing.
    engine::Engine Engine;
    engine::GameObject* Root = nullptr;
    TimedBonusButtonChangeAnimationBehaviour* Flip = nullptr;
    TimedBonusButtonChangePauseBehaviour* Pauser = nullptr;
    Face* Daily = nullptr;
    Face* Extra = nullptr;
};

TEST_F(BonusButtonsFlipTest, ARoundHoldsFlipsAndHoldsAndTheGlowFollowsTheComingFace) {
    const engine::GameObject* top = &Flip->StateTop->GetGameObject();
    const engine::GameObject* bottom = &Flip->StateBottom->GetGameObject();
    EXPECT_EQ(SlotOf(Daily), top);
    EXPECT_EQ(SlotOf(Extra), bottom);
    EXPECT_FLOAT_EQ(Y(Flip->StateBottom), -TimedBonusButtonChangeAnimationBehaviour::RiseHeight);
    EXPECT_TRUE(Flip->Glow->IsActiveSelf()) << "the daily bonus on top is due";

    Wait(0.9f);
    EXPECT_FLOAT_EQ(Y(Flip->Button), 0.0f) << "still for a second";
    EXPECT_TRUE(Flip->Glow->IsActiveSelf());
    // Now at 1.02 s, just past the start of the flip, where the glow turns to the coming face;
    // that one is not collectable.
    Wait(0.12f);
    EXPECT_FALSE(Flip->Glow->IsActiveSelf()) << "the coming face's bonus is not due";

    // 0.33 s into the flip: the hop at its top, the waiting face in place and swinging back.
    Wait(0.31f);
    EXPECT_NEAR(Y(Flip->Button), TimedBonusButtonChangeAnimationBehaviour::HopHeight, 0.2f);
    EXPECT_NEAR(Y(Flip->StateBottom), 0.0f, 1.0f);
    EXPECT_GT(Y(Flip->StateTop), 50.0f);
    EXPECT_LT(Y(Flip->StateTop), TimedBonusButtonChangeAnimationBehaviour::RiseHeight);
    EXPECT_LT(Flip->StateTop->GetLocalScale().Y, 1.0f) << "tilting back";
    EXPECT_GT(Flip->StateBottom->GetLocalRotation(), 0.0f);
    // 0.5 s in: the hop is back down and the old face has gone up.
    Wait(0.17f);
    EXPECT_NEAR(Y(Flip->Button), 0.0f, 0.2f);
    EXPECT_NEAR(Y(Flip->StateTop), TimedBonusButtonChangeAnimationBehaviour::RiseHeight, 1.0f);

    // After the flip the faces have changed slots and everything stands where it started.
    Wait(0.27f);
    // At 1.77 s, a frame past the flip's end at 1.76 s.
    EXPECT_EQ(Flip->GetStateStatus(), 1);
    EXPECT_EQ(SlotOf(Extra), top);
    EXPECT_EQ(SlotOf(Daily), bottom);
    EXPECT_FLOAT_EQ(Y(Flip->StateTop), 0.0f);
    EXPECT_FLOAT_EQ(Y(Flip->StateBottom), -TimedBonusButtonChangeAnimationBehaviour::RiseHeight);
    EXPECT_FLOAT_EQ(Flip->StateBottom->GetLocalRotation(), 0.0f);
    EXPECT_FLOAT_EQ(Flip->StateTop->GetLocalScale().Y, 1.0f);
    EXPECT_FALSE(Flip->Glow->IsActiveSelf());

    // The next round flips back; the coming daily face brings its glow a second in.
    Wait(2.0f);
    // At 3.77 s. The first round ended at 2.76 s, so the second flip has just begun at 3.76 s: the
    // glow already belongs to the daily face, but the status stays 1 until that flip ends.
    EXPECT_EQ(Flip->GetStateStatus(), 1);
    EXPECT_TRUE(Flip->Glow->IsActiveSelf());
    Wait(0.76f);
    // At 4.53 s, just past the second flip's end at 4.52 s.
    EXPECT_EQ(Flip->GetStateStatus(), 0);
    EXPECT_EQ(SlotOf(Daily), top);
}

TEST_F(BonusButtonsFlipTest, AFaceWithoutABonusAlwaysGlows) {
    // This object has no IActivatedComponent to ask. The face it replaces is not collectable and
    // would leave the glow off, so a lit glow can only come from the missing component.
    Flip->StateBottomContent = &Root->CreateChild("Plain")->GetRectTransform();
    Flip->SetState(1, true);
    EXPECT_TRUE(Flip->Glow->IsActiveSelf());
}

TEST_F(BonusButtonsFlipTest, APausedFlipStandsWhereItIsAndGoesOnFromThere) {
    // The pauser sets the flip's pause by itself as frames pass, so it is switched off to leave
    // the pause to this test.
    Pauser->SetEnabled(false);
    // This is 0.2 s into the flip, with the button still rising.
    Wait(1.2f);
    const float at = Y(Flip->Button);
    // The hop must have begun; a button at rest would pass the comparison after the pause without
    // proving anything.
    ASSERT_GT(at, 0.0f);
    Flip->Pause(true);
    EXPECT_TRUE(Flip->IsPaused());
    Wait(3.0f);
    EXPECT_FLOAT_EQ(Y(Flip->Button), at);
    EXPECT_EQ(Flip->GetStateStatus(), 0);
    Flip->Pause(false);
    // The flip has 1.76 - 1.2 = 0.56 s left, so 0.6 s is enough only if the pause kept the time
    // already run.
    Wait(0.6f);
    EXPECT_EQ(Flip->GetStateStatus(), 1) << "the flip ends 0.56 s after it was paused";
}

TEST_F(BonusButtonsFlipTest, HidingKillsTheFlipAndShowingStartsItAgainFromRest) {
    // Hidden in mid-flip, so the zero height and round time below show a restart and not a
    // resumption.
    Wait(1.2f);
    Flip->GetGameObject().SetActive(false);
    EXPECT_FALSE(Flip->IsPlaying());
    Flip->GetGameObject().SetActive(true);
    EXPECT_TRUE(Flip->IsPlaying());
    EXPECT_FLOAT_EQ(Y(Flip->Button), 0.0f);
    EXPECT_FLOAT_EQ(Flip->GetRoundTime(), 0.0f);
    EXPECT_EQ(Flip->GetStateStatus(), 0);
}

TEST_F(BonusButtonsFlipTest, SetStatePutsAFaceOnTopAndMayStopTheFlip) {
    Flip->SetState(1, true);
    EXPECT_EQ(SlotOf(Extra), &Flip->StateTop->GetGameObject());
    EXPECT_FALSE(Flip->IsPlaying());
    // Longer than a whole round, so a flip that was still running would have changed the status.
    Wait(5.0f);
    EXPECT_EQ(Flip->GetStateStatus(), 1);
    // An index out of range is ignored as a whole: the request to play is dropped too, and the
    // flip stays stopped on face 1.
    Flip->SetState(2, false);
    EXPECT_FALSE(Flip->IsPlaying()) << "only faces 0 and 1";
    EXPECT_EQ(Flip->GetStateStatus(), 1);
    Flip->SetState(0, false);
    EXPECT_TRUE(Flip->IsPlaying());
    EXPECT_EQ(SlotOf(Daily), &Flip->StateTop->GetGameObject());
}

TEST_F(BonusButtonsFlipTest, AnOpenDialogOrARunningStageHoldsTheFlip) {
    auto presenter = std::make_shared<Presenter>();
    auto stages = std::make_shared<Stages>();
    Pauser->Init(std::shared_ptr<GameView::IDialogPresenter>(presenter),
                 std::shared_ptr<Tutorial::ITutorialProgress>(stages));
    struct Case {
        bool Opened;
        bool Running;
        bool Paused;
    };
    // The third case follows two paused ones, so it also shows that the pause is lifted once
    // neither reason holds.
    for (const Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false},
                         Case{true, true, true}}) {
        presenter->Opened = c.Opened;
        stages->Running = c.Running;
        // One frame is needed, as the pauser picks up the new answers when the engine ticks.
        Wait(0.01f);
        EXPECT_EQ(Flip->IsPaused(), c.Paused) << c.Opened << c.Running;
    }
}

// With a no-ads face at index 1 the flip runs while ads show, from that face; once they are
// removed it rests on the other face, and runs again from the no-ads face when they return.
TEST_F(BonusButtonsFlipTest, RemovedAdsStopTheFlipOnTheOtherFace) {
    auto ads = std::make_shared<Ads>();
    auto* noAds = Flip->GetGameObject().AddComponent<TimedBonusButtonChangeNoAdsBehaviour>();
    noAds->Init(std::shared_ptr<RewardSystem::IInterstitialState>(ads));
    noAds->Animation = Flip;
    noAds->NoAdsStateIndex = 1;
    noAds->UpdateView(false);
    EXPECT_EQ(Flip->GetStateStatus(), 1);
    EXPECT_TRUE(Flip->IsPlaying());

    // Past the end of the flip at 1.76 s and within the hold after it, so face 0 is on top and
    // stays there.
    Wait(2.0f);
    ASSERT_EQ(Flip->GetStateStatus(), 0);
    // Only a change in the ads' state may move the flip; if each update set the no-ads face again,
    // every refresh of the screen would throw the flip back to face 1.
    noAds->UpdateView(false);
    EXPECT_EQ(Flip->GetStateStatus(), 0) << "nothing changed: the flip goes on";
    EXPECT_TRUE(Flip->IsPlaying());

    ads->DisableInterstitial();
    noAds->UpdateView(false);
    EXPECT_EQ(Flip->GetStateStatus(), 0);
    EXPECT_FALSE(Flip->IsPlaying());
    // Nearly two rounds, to show that it rests and does not merely pause between flips.
    Wait(5.0f);
    EXPECT_EQ(Flip->GetStateStatus(), 0);

    ads->Enabled = true;
    noAds->UpdateView(false);
    EXPECT_EQ(Flip->GetStateStatus(), 1);
    EXPECT_TRUE(Flip->IsPlaying());
}

// A slow tap at any moment of the round, even across the start or the end of a flip: the faces
// stand still under the finger and the face pressed is the one whose dialog opens.
TEST_F(BonusButtonsFlipTest, UnderAFingerTheFacesHoldAndTheTapGoesToTheFacePressed) {
    engine::widgets::EventSystem events{Engine};
    std::string clicked;
    std::vector<engine::widgets::Button*> buttons;
    for (Face* face : {Daily, Extra}) {
        engine::GameObject& object = face->GetGameObject();
        engine::RectTransform& rt = object.GetRectTransform();
        // Stretched over the slot with no extra size, so that whichever face is in view lies under
        // the pointer.
        rt.SetAnchorMin({0.0f, 0.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetSizeDelta({0.0f, 0.0f});
        // Gives the button a graphic for the pointer to hit.
        object.AddComponent<engine::widgets::Image>();
        auto* button = object.AddComponent<engine::widgets::Button>();
        // Appended, not assigned, so a second click or a click on both faces leaves a longer
        // string and fails the comparison with the pressed name.
        button->OnClick.AddListener([&clicked, name = object.GetName()] { clicked += name; });
        buttons.push_back(button);
    }
    const auto corners = Flip->Button->GetWorldCorners();
    // Corners 0 and 2 are opposite, so their mean is the centre. It is taken once, with the button
    // at rest, and every tap uses that same point.
    const float x = (corners[0].X + corners[2].X) / 2.0f;
    const float y = (corners[0].Y + corners[2].Y) / 2.0f;
    // Presses over more than a round, each held for 0.3 s.
    for (int tap = 0; tap < 12; ++tap) {
        SCOPED_TRACE(::testing::Message() << "pressed " << Flip->GetRoundTime() << " s into the round");
        clicked.clear();
        Engine.PushPointerEvent({engine::PointerEvent::Kind::Down, x, y});
        // The event is only queued; this frame delivers it, and the pressed face can be read
        // afterwards.
        Wait(0.01f);
        std::string pressed;
        for (engine::widgets::Button* button : buttons) {
            if (button->IsPressed()) {
                pressed = button->GetGameObject().GetName();
            }
        }
        // Read after the press has been delivered, as the round may still move up to that frame.
        const float heldAt = Flip->GetRoundTime();
        Wait(0.3f);
        EXPECT_FLOAT_EQ(Flip->GetRoundTime(), heldAt) << "the flip waits for the finger";
        Engine.PushPointerEvent({engine::PointerEvent::Kind::Up, x, y});
        Wait(0.01f);
        // Without this, a tap that hit nothing would pass, both names being empty.
        EXPECT_FALSE(pressed.empty());
        EXPECT_EQ(clicked, pressed);
        // The gap alternates between 0.06 s and 0.23 s, so the presses fall at uneven points: in
        // the hold, in the flip and near their borders.
        Wait(0.06f + 0.17f * static_cast<float>(tap % 2));
    }
}

}  // namespace
}  // namespace TimedBonusSystem
