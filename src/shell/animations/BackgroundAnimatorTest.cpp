/*
 * Drives BackgroundAnimator's loop by simulated time and checks which animation states start, and
 * when. Two fixtures build the sky by hand on a WidgetStage: SkyTest has one star whose shine is
 * left running, while SkyLoopsTest has three elements that return to idle at once. Listeners on
 * StateStarted do the counting, and the expected numbers follow from the intervals given to
 * StartLoopAnimation, in the order airplane, falling stars, static stars. Checks sit slightly
 * before or after a countdown is due, so rounding of frame time rarely matters.
 */
#include "shell/animations/BackgroundAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animator/Animator.h"
#include "engine/animator/AnimatorController.h"
#include "shell/animations/AirplaneAnimation.h"
#include "shell/animations/FallingStarsAnimation.h"
#include "shell/animations/StarAnimation.h"
#include "shell/testing/WidgetStage.h"

namespace {

// One star that stays in its shine until a test plays idle again, which lets a test see a
// countdown that fires without effect.
class SkyTest : public ::testing::Test, protected GameView::Testing::WidgetStage {
protected:
    SkyTest() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("Star_idle", 1.0f, true);
        // Star_shine1 to Star_shine3 are the names StarAnimation can draw, since its range runs
        // from 1 up to, but not including, 4.
        for (int i = 1; i <= 3; ++i) {
            controller->AddState("Star_shine" + std::to_string(i), 0.5f);
        }
        m_Controller = controller;
        m_Star = m_Root->CreateChild("Star");
        m_Animator = m_Star->AddComponent<engine::Animator>();
        m_Animator->SetController(m_Controller);
        // The star has to be in idle first: PlayRandomVariant does nothing in another state.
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
    m_Animator->StateStarted.AddListener([&](int, const std::string& name) { played.push_back(name); });
    // The two intervals of 100 s keep the other loops out of this short test.
    m_Sky->StartLoopAnimation(100.0f, 100.0f, 0.3f);
    Seconds(0.35f);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].rfind("Star_shine", 0), 0u);
    // "Star_shine" has 10 characters, so the rest of the name is the variant's number.
    const int variant = std::stoi(played[0].substr(10));
    EXPECT_GE(variant, 1);
    EXPECT_LE(variant, 3);
    // Now at 0.65 s: the countdown due at 0.6 s finds the shine begun at 0.3 s still current.
    Seconds(0.3f);
    EXPECT_EQ(played.size(), 1u) << "the shine still plays: the countdown fired and did nothing";
    // The listener hears this idle start too, so it is the second entry; the shine at 0.9 s is the
    // third.
    m_Animator->Play("Star_idle");
    Seconds(0.3f);
    EXPECT_EQ(played.size(), 3u) << "idle again, so the next countdown shines";
    m_Sky->StopLoopAnimation();
    // Idle is entry four. With the star ready to shine again, a loop still running would add a
    // fifth within the next second.
    m_Animator->Play("Star_idle");
    Seconds(1.0f);
    EXPECT_EQ(played.size(), 4u);
}

TEST_F(SkyTest, WithAFrameLongerThanTheIntervalOneShineFiresPerFrame) {
    std::vector<std::string> played;
    m_Animator->StateStarted.AddListener([&](int, const std::string& name) { played.push_back(name); });
    m_Sky->StartLoopAnimation(100.0f, 100.0f, 0.1f);
    m_Animator->Play("Star_idle");
    // Drops the idle start just recorded, leaving the count to the one long frame.
    played.clear();
    // One frame of 0.5 s spans five intervals of 0.1 s, yet a single shine is expected: missed
    // countdowns are not made up.
    m_Engine.Tick(0.5f);
    EXPECT_EQ(played.size(), 1u);
}

// Each element of the sky on its own animator, its variants going back to idle at once so that
// every countdown that fires shows.
class SkyLoopsTest : public ::testing::Test, protected GameView::Testing::WidgetStage {
protected:
    struct Element {
        std::string Idle;
        std::string Variant;
        int Played = 0;
    };

    SkyLoopsTest() {
        Sky = m_Root->AddComponent<BackgroundAnimator>();
        Sky->m_Stars.push_back(Add<StarAnimation>(Star));
        Sky->m_AirplaneAnimation = Add<AirplaneAnimation>(Airplane);
        Sky->m_FallingStarsAnimation = Add<FallingStarsAnimation>(FallingStars);
    }

    template <class T>
    T* Add(Element& element) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState(element.Idle, 1.0f, true);
        // Five variants cover the falling stars' numbers 1 to 5 as well as the star's 1 to 3.
        for (int i = 1; i <= 5; ++i) {
            controller->AddState(element.Variant + std::to_string(i), 0.5f);
        }
        engine::GameObject* object = m_Root->CreateChild(element.Idle);
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetController(controller);
        animator->Play(element.Idle);
        // The listener keeps a reference to element, so the elements are fields of the fixture and
        // not locals.
        animator->StateStarted.AddListener([&element, animator](int, const std::string& name) {
            // Play(Idle) raises StateStarted again from inside this listener; the name check keeps
            // that nested call from counting or recursing.
            if (name != element.Idle) {
                ++element.Played;
                animator->Play(element.Idle);
            }
        });
        return object->AddComponent<T>();
    }
    std::vector<int> Played() const { return {Star.Played, Airplane.Played, FallingStars.Played}; }

    // Names come from the animation classes, so the controller's states match what those classes
    // ask for.
    Element Star{std::string(StarAnimation::IdleState), std::string(StarAnimation::VariantState)};
    Element Airplane{std::string(AirplaneAnimation::IdleState), std::string(AirplaneAnimation::VariantState)};
    Element FallingStars{std::string(FallingStarsAnimation::IdleState),
                         std::string(FallingStarsAnimation::VariantState)};
    BackgroundAnimator* Sky = nullptr;
};

TEST_F(SkyLoopsTest, EachElementKeepsItsOwnIntervalOfFrameTime) {
    Sky->StartLoopAnimation(10.0f, 15.0f, 2.0f);  // airplane, falling stars, static stars
    Seconds(1.9f);
    EXPECT_EQ(Played(), (std::vector<int>{0, 0, 0}));
    Seconds(0.2f);
    EXPECT_EQ(Played(), (std::vector<int>{1, 0, 0})) << "a star shines at 2 s";
    Seconds(7.8f);  // 9.9 s
    // Stars shone at 2, 4, 6 and 8 s.
    EXPECT_EQ(Played(), (std::vector<int>{4, 0, 0}));
    Seconds(0.2f);
    EXPECT_EQ(Played(), (std::vector<int>{5, 1, 0})) << "the airplane flies at 10 s";
    Seconds(4.8f);  // 14.9 s
    EXPECT_EQ(Played(), (std::vector<int>{7, 1, 0}));
    Seconds(0.2f);
    EXPECT_EQ(Played(), (std::vector<int>{7, 1, 1})) << "stars fall at 15 s";
    Seconds(15.9f);  // 31 s
    // By 31 s the star has fired at each even second up to 30 (15 times), the airplane at 10, 20
    // and 30 s, the falling stars at 15 and 30 s.
    EXPECT_EQ(Played(), (std::vector<int>{15, 3, 2}));
}

TEST_F(SkyLoopsTest, StopStopsEveryLoopAndAStartAfterItCountsFromTheBeginning) {
    Sky->StartLoopAnimation(10.0f, 15.0f, 2.0f);
    Seconds(9.0f);
    Sky->StopLoopAnimation();
    Seconds(40.0f);
    EXPECT_EQ(Played(), (std::vector<int>{4, 0, 0}));
    Sky->StartLoopAnimation(10.0f, 15.0f, 2.0f);
    // Had the airplane kept its 9 s from before the stop, it would fly 1 s into this wait; the
    // star adds four shines to its earlier four.
    Seconds(9.9f);
    EXPECT_EQ(Played(), (std::vector<int>{8, 0, 0})) << "the airplane's countdown started again";
    Seconds(0.2f);
    EXPECT_EQ(Played(), (std::vector<int>{9, 1, 0}));
}

TEST_F(SkyLoopsTest, ASecondStartReplacesTheRunningLoop) {
    Sky->StartLoopAnimation(10.0f, 15.0f, 2.0f);
    Sky->StartLoopAnimation(100.0f, 100.0f, 1.0f);
    // If the first loop still ran, the airplane would have flown at 10 s and the star would count
    // more than 10.
    Seconds(10.5f);
    EXPECT_EQ(Played(), (std::vector<int>{10, 0, 0})) << "one loop, with the new intervals";
}

TEST_F(SkyLoopsTest, ASkyWithoutElementsRunsItsLoopWithNothingToPlay) {
    // Empties the list and both pointers after the fixture filled them, so the loop's countdowns
    // fire with no element to call.
    Sky->m_Stars.clear();
    Sky->m_AirplaneAnimation = nullptr;
    Sky->m_FallingStarsAnimation = nullptr;
    Sky->StartLoopAnimation(0.5f, 0.5f, 0.5f);
    Seconds(2.0f);
    EXPECT_EQ(Played(), (std::vector<int>{0, 0, 0}));
}

}  // namespace
