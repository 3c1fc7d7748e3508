/*
 * Checks the small decorative UI animations by running them on a real engine with simulated time,
 * so no test waits on a clock. The base fixture owns the engine and a root object, and its frame
 * loop drives tweens, routines and animators alike. A derived fixture adds a star with its
 * animator for the sky tests. Assertions placed directly after a call, with no tick between, check
 * what that call does at once; those after a wait check where the animation has got to.
 */
#include "ui/small/DecorativeAnimations.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Text.h"

namespace {

class DecorativeAnimationsTest : public ::testing::Test {
protected:
    DecorativeAnimationsTest() { engine::Log::SetConsoleEnabled(false); }
    ~DecorativeAnimationsTest() override { engine::Log::SetConsoleEnabled(true); }

    // Adding 0.5 before the cast rounds to the nearest frame count: 0.35 / 0.01 may come out just
    // under 35, and plain truncation would then lose a frame.
    void Seconds(float seconds, float dt = 0.01f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) {
            m_Engine.Tick(dt);
        }
    }

    // Must stay declared before m_Root, whose initializer already uses the engine.
    engine::Engine m_Engine;
    engine::GameObject* m_Root = m_Engine.GetScenes().GetActiveScene().CreateObject("Screen");
};

TEST_F(DecorativeAnimationsTest, BanknotesStartApartFallToTheGroundAndFadeAndARestartBeginsAgain) {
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
    // Now at 0.15 s in total: the second note has begun to grow, the third has not.
    Seconds(0.1f);
    EXPECT_GT(scale(1), 0.0f);
    EXPECT_FLOAT_EQ(scale(2), 0.0f);
    Seconds(0.6f);
    // Restarted at 0.75 s, mid-fall. The checks below run before another tick, so PlayTween itself
    // has to reset the notes.
    fall->PlayTween();
    EXPECT_FLOAT_EQ(scale(0), 0.0f) << "all from the top again";
    EXPECT_EQ(fall->m_Moneys[2]->GetRectTransform().GetAnchoredPosition(),
              BusinessMoneyFallTween::StartPosition);
    Seconds(2.2f);
    for (engine::widgets::Image* money : fall->m_Moneys) {
        EXPECT_FLOAT_EQ(money->GetRectTransform().GetAnchoredPosition().Y, 0.0f);
        EXPECT_NEAR(money->GetRectTransform().GetLocalRotation(), 0.0f, 0.01f);
        EXPECT_EQ(money->GetColour().A, 0) << "faded out";
    }
}

class SkyTest : public DecorativeAnimationsTest {
protected:
    SkyTest() {
        // Filled through a local non-const pointer, because m_Controller exposes the controller as
        // const.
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
    // Added after the fixture has already played idle, so that first idle is not recorded.
    m_Animator->StateStarted.AddListener([&](int, const std::string& name) { played.push_back(name); });
    m_Sky->StartLoopAnimation(100.0f, 100.0f, 0.3f);
    Seconds(0.35f);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].rfind("Star_shine", 0), 0u);
    // "Star_shine" is 10 characters long, so the rest of the name is the variant number.
    const int variant = std::stoi(played[0].substr(10));
    EXPECT_GE(variant, 1);
    EXPECT_LE(variant, 3);
    Seconds(0.3f);
    EXPECT_EQ(played.size(), 1u) << "the shine still plays: the countdown fired and did nothing";
    // This Play is recorded too: shine, idle, then the shine from the countdown near 0.9 s make
    // the 3 expected below.
    m_Animator->Play("Star_idle");
    Seconds(0.3f);
    EXPECT_EQ(played.size(), 3u) << "idle again, so the next countdown shines";
    m_Sky->StopLoopAnimation();
    m_Animator->Play("Star_idle");
    Seconds(1.0f);
    // The fourth entry is the idle played just above; a full second after the stop adds no shine.
    EXPECT_EQ(played.size(), 4u);
}

TEST_F(SkyTest, WithAFrameLongerThanTheIntervalOneShineFiresPerFrame) {
    std::vector<std::string> played;
    m_Animator->StateStarted.AddListener([&](int, const std::string& name) { played.push_back(name); });
    m_Sky->StartLoopAnimation(100.0f, 100.0f, 0.1f);
    m_Animator->Play("Star_idle");
    played.clear();
    // Five intervals of 0.1 s fit into this one frame, yet a single shine is expected.
    m_Engine.Tick(0.5f);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(DecorativeAnimationsTest, ATitleShownWhileHidingJumpsToItsStart) {
    engine::GameObject* label = m_Root->CreateChild("Title");
    auto* text = label->AddComponent<engine::widgets::Text>();
    auto* title = m_Root->AddComponent<ShowAndHideTitle>();
    title->m_Text = text;
    title->ShowTitle();
    Seconds(0.4f);
    EXPECT_EQ(text->GetColour().A, 255);
    EXPECT_FLOAT_EQ(label->GetRectTransform().GetLocalScale().X, 1.0f);
    title->HideTitle();
    Seconds(0.1f);
    // Called 0.1 s into the hide. Colour and scale are read without a tick, so the jump to the
    // hidden start has to happen inside ShowTitle.
    title->ShowTitle();
    EXPECT_EQ(text->GetColour().A, 0);
    EXPECT_FLOAT_EQ(label->GetRectTransform().GetLocalScale().X, 0.0f);
    Seconds(0.4f);
    EXPECT_EQ(text->GetColour().A, 255);
    title->HideTitle();
    Seconds(0.3f);
    EXPECT_EQ(text->GetColour().A, 0);
    EXPECT_FLOAT_EQ(label->GetRectTransform().GetLocalScale().X, 0.0f);
}

TEST_F(DecorativeAnimationsTest, AShakeReturnsWhereItStartedAndStopsOnRequest) {
    auto* shake = m_Root->AddComponent<ShakeAnimation>();
    shake->Init(12.0f);
    // Moved after Init, so coming back to (10, 20) shows that the resting place is not fixed by
    // Init.
    m_Root->GetRectTransform().SetAnchoredPosition({10.0f, 20.0f});
    shake->StartShake(0.5f);
    Seconds(0.2f);
    EXPECT_NE(m_Root->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{10.0f, 20.0f}));
    // 0.6 s in total, past the 0.5 s shake; the position must match exactly, with no leftover
    // offset.
    Seconds(0.4f);
    EXPECT_EQ(m_Root->GetRectTransform().GetAnchoredPosition(), (engine::Vector2{10.0f, 20.0f}));
    shake->StartShake(5.0f);
    Seconds(0.1f);
    shake->StopShake();
    // Counts the tweens of the whole engine, so one left over from the first shake would fail this
    // as well.
    EXPECT_EQ(engine::tween::TweenManager::For(m_Engine).GetActiveCount(), 0);
}

}  // namespace
