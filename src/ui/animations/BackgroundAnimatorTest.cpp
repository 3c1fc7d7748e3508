/*
 * Drives BackgroundAnimator with one star on a hand-built controller and counts the animator
 * states that start. The fixture plays the idle state first, and both tests give the stars a short
 * interval, with the other two at 100 s so that they stay out of the way.
 */
#include "ui/animations/BackgroundAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animator/Animator.h"
#include "ui/widgets/testing/WidgetStage.h"

namespace {

class SkyTest : public ::testing::Test, protected GameView::Testing::WidgetStage {
protected:
    SkyTest() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Star_idle", 1.0f, true);
        for (int i = 1; i <= 3; ++i) {
            controller->AddState("Star_shine" + std::to_string(i), 0.5f);
        }
        m_Controller = controller;
        m_Star = m_Root->CreateChild("Star");
        m_Animator = m_Star->AddComponent<engine::Animator>();
        m_Animator->SetController(m_Controller);
        m_Animator->Play("Star_idle");
        m_Sky = m_Root->AddComponent<BackgroundAnimator>();
        m_Sky->m_Stars.push_back(m_Star->AddComponent<StarAnimation>());
    }

    std::shared_ptr<const engine::AnimatorController> m_Controller;
    engine::GameObject* m_Star = nullptr;
    engine::Animator* m_Animator = nullptr;
    BackgroundAnimator* m_Sky = nullptr;
};

TEST_F(SkyTest, AStarShinesAtItsIntervalButNeverOverAShineStillPlaying) {
    std::vector<std::string> played;
    // Returns to idle are recorded too, so the counts below include them as well as the shines.
    m_Animator->StateStarted.AddListener([&](int, const std::string& name) { played.push_back(name); });
    m_Sky->StartLoopAnimation(100.0f, 100.0f, 0.3f);
    Seconds(0.35f);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].rfind("Star_shine", 0), 0u);
    // "Star_shine" has 10 characters, so the variant number starts at index 10.
    const int variant = std::stoi(played[0].substr(10));
    EXPECT_GE(variant, 1);
    EXPECT_LE(variant, 3);
    // The shine began at about 0.3 s and lasts 0.5 s, so it covers the countdown that ends near
    // 0.6 s.
    Seconds(0.3f);
    EXPECT_EQ(played.size(), 1u) << "the shine still plays: the countdown fired and did nothing";
    m_Animator->Play("Star_idle");
    Seconds(0.3f);
    // One shine, the idle played by hand and a second shine make three.
    EXPECT_EQ(played.size(), 3u) << "idle again, so the next countdown shines";
    m_Sky->StopLoopAnimation();
    m_Animator->Play("Star_idle");
    Seconds(1.0f);
    // Only the idle played after the stop is added.
    EXPECT_EQ(played.size(), 4u);
}

TEST_F(SkyTest, WithAFrameLongerThanTheIntervalOneShineFiresPerFrame) {
    std::vector<std::string> played;
    m_Animator->StateStarted.AddListener([&](int, const std::string& name) { played.push_back(name); });
    m_Sky->StartLoopAnimation(100.0f, 100.0f, 0.1f);
    m_Animator->Play("Star_idle");
    // Drops what was recorded before the long frame.
    played.clear();
    // Five intervals of 0.1 s fit in this frame, yet one shine is expected.
    m_Engine.Tick(0.5f);
    EXPECT_EQ(played.size(), 1u);
}

}  // namespace
