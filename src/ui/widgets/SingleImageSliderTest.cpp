/*
 * Checks the mapping with plain writes first, then counts running tweens to show that a repeated
 * target starts a single slide.
 */
#include "ui/widgets/SingleImageSlider.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "engine/widgets/Slider.h"
#include "shell/testing/WidgetStage.h"

namespace {

class SingleImageSliderTest : public ::testing::Test, protected GameView::Testing::WidgetStage {};

TEST_F(SingleImageSliderTest, TheSliderShowsItsTiltAtZeroAndSlidesOncePerNewValue) {
    auto* slider = m_Root->AddComponent<engine::widgets::Slider>();
    auto* single = m_Root->AddComponent<SingleImageSlider>();
    // With the 0.06 tilt, 0.5 shows as 0.5 * 0.06 + 0.5 = 0.53, while 1 stays 1.
    for (const auto& [value, shown] :
         std::vector<std::pair<float, float>>{{0.0f, 0.06f}, {0.5f, 0.53f}, {1.0f, 1.0f}}) {
        single->SetValue01(value, false);
        EXPECT_FLOAT_EQ(slider->GetValue(), shown) << value;
    }
    auto& tweens = engine::tween::TweenManager::For(m_Engine);
    single->SetValue01(0.0f, true);
    single->SetValue01(0.0f, true);
    EXPECT_EQ(tweens.GetActiveCount(), 1) << "the same value twice starts one slide";
    // The slide starts from 1, left by the last plain write, and has to settle on the tilt.
    Frames(30);
    EXPECT_FLOAT_EQ(slider->GetValue(), 0.06f);
}

}  // namespace
