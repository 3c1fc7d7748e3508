/*
 * Runs three banknotes through a staggered start, a restart in mid-fall and a full run to the end,
 * reading their transforms and colours after each stretch of time.
 */
#include "ui/animations/BusinessMoneyFallTween.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/widgets/Image.h"
#include "shell/testing/WidgetStage.h"

namespace {

class BusinessMoneyFallTweenTest : public ::testing::Test, protected GameView::Testing::WidgetStage {};

TEST_F(BusinessMoneyFallTweenTest, BanknotesStartApartFallToTheGroundAndFadeAndARestartBeginsAgain) {
    auto* fall = m_Root->AddComponent<BusinessMoneyFallTween>();
    for (int i = 0; i < 3; ++i) {
        fall->m_Moneys.push_back(
            m_Root->CreateChild("Money" + std::to_string(i))->AddComponent<engine::widgets::Image>());
    }
    auto scale = [&](int i) { return fall->m_Moneys[i]->GetRectTransform().GetLocalScale().X; };
    fall->PlayTween();
    Seconds(0.05f);
    EXPECT_GT(scale(0), 0.0f);
    EXPECT_FLOAT_EQ(scale(1), 0.0f) << "the second starts 0.07 s later";
    Seconds(0.1f);
    EXPECT_GT(scale(1), 0.0f);
    EXPECT_FLOAT_EQ(scale(2), 0.0f);
    // About 0.75 s in, the notes are on their way, so the restart has something to undo.
    Seconds(0.6f);
    fall->PlayTween();
    // No time passes after PlayTween, so the reset has to happen within the call itself. The third
    // note's position checks the loop that resets the notes still waiting for their turn.
    EXPECT_FLOAT_EQ(scale(0), 0.0f) << "all from the top again";
    EXPECT_EQ(fall->m_Moneys[2]->GetRectTransform().GetAnchoredPosition(),
              BusinessMoneyFallTween::StartPosition);
    // Longer than the 1.97 s that three notes need.
    Seconds(2.2f);
    for (engine::widgets::Image* money : fall->m_Moneys) {
        EXPECT_FLOAT_EQ(money->GetRectTransform().GetAnchoredPosition().Y, 0.0f);
        EXPECT_NEAR(money->GetRectTransform().GetLocalRotation(), 0.0f, 0.01f);
        EXPECT_EQ(money->GetColour().A, 0) << "faded out";
    }
}

}  // namespace
