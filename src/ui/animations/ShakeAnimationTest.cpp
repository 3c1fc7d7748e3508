/*
 * Checks that a shake moves the object, brings it back to its starting position and leaves no
 * tween behind once stopped.
 */
#include "ui/animations/ShakeAnimation.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "shell/testing/WidgetStage.h"

namespace {

class ShakeAnimationTest : public ::testing::Test, protected GameView::Testing::WidgetStage {};

TEST_F(ShakeAnimationTest, AShakeReturnsWhereItStartedAndStopsOnRequest) {
    auto* shake = m_Root->AddComponent<ShakeAnimation>();
    shake->Init(12.0f);
    m_Root->GetRectTransform().SetAnchoredPosition({10.0f, 20.0f});
    shake->StartShake(0.5f);
    Seconds(0.2f);
    EXPECT_NE(m_Root->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{10.0f, 20.0f}));
    // Makes 0.6 s in all, past the 0.5 s shake.
    Seconds(0.4f);
    EXPECT_EQ(m_Root->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{10.0f, 20.0f}));
    // Long enough that only StopShake can end it within the test.
    shake->StartShake(5.0f);
    Seconds(0.1f);
    shake->StopShake();
    EXPECT_EQ(engine::tween::TweenManager::For(m_Engine).GetActiveCount(), 0);
}

}  // namespace
