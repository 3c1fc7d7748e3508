/*
 * Drives the two overlay animations with fixed ticks on a real engine and reads the size or colour
 * they leave on the object. Each test fills in the component while its object is inactive, because
 * enabling it is what reads the values and starts the tween.
 */
#include "tutorial/overlay/TutorialHighlightAnimations.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"

namespace Tutorial {
namespace {

constexpr float Frame = 1.0f / 60.0f;

class TutorialHighlightAnimationsTest : public ::testing::Test {
protected:
    // Rounds to whole frames: 0.55 s is 33 ticks and 0.25 s is 15.
    void Tick(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
            Engine.Tick(Frame);
        }
    }

    engine::Engine Engine;
    engine::GameObject* Object = Engine.GetScenes().GetActiveScene().CreateObject("Frame");
};

TEST_F(TutorialHighlightAnimationsTest, ThePulseGoesBetweenItsSizesWhileShownAndStopsWhenHidden) {
    Object->SetActive(false);
    auto* pulse = Object->AddComponent<TutorialHighlightAnimationBehaviour>();
    pulse->Rect = &Object->GetRectTransform();
    pulse->StartSize = 100.0f;
    pulse->EndSize = 120.0f;
    pulse->CycleDuration = 1.0f;
    Object->SetActive(true);

    // This is 0.05 s past the turn, where the sine ease has moved the size back by only about 0.5,
    // inside the tolerance of 1.
    Tick(0.55f);
    EXPECT_NEAR(Object->GetRectTransform().GetSizeDelta().X, 120.0f, 1.0f) << "at its end after half a cycle";
    Tick(0.5f);
    EXPECT_NEAR(Object->GetRectTransform().GetSizeDelta().Y, 100.0f, 1.0f) << "and back";

    // About 1.3 s in, the size is on its way out again near 113, so a restart at 100 differs from
    // a mere stop.
    Tick(0.25f);
    Object->SetActive(false);
    const float stopped = Object->GetRectTransform().GetSizeDelta().X;
    Object->SetActive(true);
    EXPECT_EQ(Object->GetRectTransform().GetSizeDelta().X, 100.0f) << "shown again, it starts over";
    // The object stays active, so only the killed tween can keep the size at exactly 100.
    pulse->ResetSize();
    Tick(0.3f);
    EXPECT_EQ(Object->GetRectTransform().GetSizeDelta().X, 100.0f);
    EXPECT_GT(stopped, 100.0f);
}

TEST_F(TutorialHighlightAnimationsTest, TheFlashGoesBetweenItsColours) {
    Object->SetActive(false);
    auto* image = Object->AddComponent<engine::widgets::Image>();
    auto* flash = Object->AddComponent<TutorialFlashAnimationBehaviour>();
    flash->Graphic = image;
    flash->StartColour = {0, 0, 0, 255};
    flash->EndColour = {200, 100, 0, 255};
    flash->Duration = 0.5f;
    Object->SetActive(true);

    // Linear, so within a frame or two of each end.
    Tick(0.5f);
    // Red changes by about 6.7 a tick and green by 3.3, so 15 and 8 allow two ticks of lag.
    EXPECT_NEAR(image->GetColour().R, 200, 15);
    EXPECT_NEAR(image->GetColour().G, 100, 8);
    Tick(0.5f);
    EXPECT_NEAR(image->GetColour().R, 0, 15);
    flash->Stop();
    const auto stopped = image->GetColour();
    Tick(0.3f);
    EXPECT_EQ(image->GetColour().R, stopped.R);
}

}  // namespace
}  // namespace Tutorial
