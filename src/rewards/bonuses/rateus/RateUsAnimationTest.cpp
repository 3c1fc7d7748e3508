/*
 * Drives the invitation frame by frame with a real engine and checks what is visible at chosen
 * times. The first two tests build the behaviour by hand, with and without stars. The last one
 * instantiates the whole dialog and follows the invitation from hidden, to playing, to dismissed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "rewards/bonuses/rateus/RateUsAnimationBehaviour.h"
#include "rewards/bonuses/rateus/RateUsController.h"
#include "rewards/bonuses/rateus/RateUsStars.h"
#include "rewards/bonuses/rateus/RateUsTemplates.h"

namespace DialogPanel::RateUs {
namespace {

float Alpha(const engine::widgets::Graphic& graphic) {
    return static_cast<float>(graphic.GetColour().A) / 255.0f;
}
float Scale(const engine::widgets::Graphic& graphic) {
    return graphic.GetGameObject().GetRectTransform().GetLocalScale().X;
}

// Silences the console log for the length of a test and turns it on again afterwards, as the
// switch is static and would otherwise stay off for later tests.
class RateUsAnimationTest : public ::testing::Test {
protected:
    RateUsAnimationTest() { engine::Log::SetConsoleEnabled(false); }
    ~RateUsAnimationTest() override { engine::Log::SetConsoleEnabled(true); }
    // Frames of a hundredth of a second.
    void Wait(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so a float just under a whole number loses none:
        // 0.27 s gives 27 ticks.
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i) {
            Engine.Tick(0.01f);
        }
    }
    engine::Engine Engine;
};

// Two stars in a second of pops, then a text pulsing four halves of a second: a round of 3 s.
TEST_F(RateUsAnimationTest, TheStarsPopInOneAfterTheOtherThenTheTextPulsesAndItAllStartsAgain) {
    engine::GameObject* root = Engine.GetScenes().GetActiveScene().CreateObject("Invitation");
    // Kept inactive while the stars are added, because OnEnable plays only when Stars is already
    // filled.
    root->SetActive(false);
    auto* animation = root->AddComponent<RateUsAnimationBehaviour>();
    for (const char* name : {"Star1", "Star2"}) {
        animation->Stars.push_back(root->CreateChild(name)->AddComponent<engine::widgets::Image>());
    }
    animation->Text = root->CreateChild("Text")->AddComponent<engine::widgets::Image>();
    EXPECT_FLOAT_EQ(animation->TextFadeDuration(), 0.5f);
    EXPECT_EQ(animation->TextFadesCount(), 4);
    root->SetActive(true);
    ASSERT_TRUE(animation->IsPlaying());
    const auto& stars = animation->Stars;
    EXPECT_FLOAT_EQ(Scale(*stars[0]), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(*stars[1]), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(*animation->Text), 0.0f);

    // A sampled time and what should be seen then; "shown" means an alpha above 0.99. The times
    // avoid the exact joints: the first pop ends at 0.5 s, so it is sampled half way at 0.25 s and
    // finished at 0.52 s.
    struct Moment {
        float At;
        bool FirstShown;
        bool SecondShown;
        float TextAlpha;
    };
    // Times from the start of the round; each row waits from the one before.
    const Moment moments[] = {
        {0.25f, false, false, 0.0f}, {0.52f, true, false, 0.0f}, {1.02f, true, true, 0.0f},
        {1.52f, true, true, 1.0f},   {2.02f, true, true, 0.0f},  {2.52f, true, true, 1.0f},
        {2.95f, true, true, 0.0f},
    };
    float now = 0.0f;
    for (const Moment& m : moments) {
        Wait(m.At - now);
        now = m.At;
        SCOPED_TRACE(m.At);
        EXPECT_EQ(Alpha(*stars[0]) > 0.99f, m.FirstShown);
        EXPECT_EQ(Alpha(*stars[1]) > 0.99f, m.SecondShown);
        // The tolerance allows for samples slightly off a peak or a trough, such as 2.95 s, when
        // the last fade still has 0.05 s to run.
        EXPECT_NEAR(Alpha(*animation->Text), m.TextAlpha, 0.1f);
    }
    EXPECT_NEAR(Scale(*stars[0]), 1.0f, 0.01f) << "the first star stands at full size";
    // Goes from 2.95 s to 3.05 s, past the end of the 3 s round. The second star's next pop starts
    // only 0.5 s into the new round, so it must be hidden again.
    Wait(0.1f);
    EXPECT_LT(Alpha(*stars[1]), 0.5f) << "a new round starts from nothing";

    root->SetActive(false);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(RateUsAnimationTest, WithoutStarsNothingPlays) {
    engine::GameObject* root = Engine.GetScenes().GetActiveScene().CreateObject("Invitation");
    auto* animation = root->AddComponent<RateUsAnimationBehaviour>();
    // Called directly as well, since Play has its own check for an empty list apart from the one
    // in OnEnable.
    animation->Play();
    EXPECT_FALSE(animation->IsPlaying());
}

// In the dialog the invitation plays over the stars of the second panel and goes at the first
// star the pointer reaches.
TEST_F(RateUsAnimationTest, TheDialogsInvitationGoesAtTheFirstTouchOfAStar) {
    RateUsTemplates::Register(Engine.GetTemplates());
    engine::GameObject* dialog = Engine.GetTemplates().Instantiate(RateUsTemplates::Path);
    ASSERT_NE(dialog, nullptr);
    // The controller adds its button listeners in Start, so a frame runs before a click is
    // invoked.
    Wait(0.01f);
    auto* controller = dialog->GetComponent<RateUsController>();
    ASSERT_NE(controller, nullptr);
    auto* stars = controller->Stars;
    ASSERT_NE(stars, nullptr);
    ASSERT_NE(stars->Animation, nullptr);
    auto* animation = stars->Animation->GetComponent<RateUsAnimationBehaviour>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->Stars.size(), stars->Stars.size());
    EXPECT_FALSE(animation->IsPlaying()) << "the first panel shows";

    // The "Yes" button: its listener shows the second panel, which holds the invitation.
    controller->TransitionToRateUs2Dialog.front()->OnClick.Invoke();
    Wait(0.01f);
    EXPECT_TRUE(animation->IsPlaying());
    // Calls the row's handler directly for the third star. It deactivates the invitation object,
    // and that object's OnDisable then kills the sequence.
    stars->OnStarEnter(2);
    EXPECT_FALSE(stars->Animation->IsActiveSelf());
    EXPECT_FALSE(animation->IsPlaying());
}

}  // namespace
}  // namespace DialogPanel::RateUs
