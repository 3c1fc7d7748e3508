/*
 * Checks the sky over time: the fixture builds it on a root of 390 by 844, connects it to a
 * MetaAnimator and counts the variants that start. Some tests run the background loops and compare
 * the counts after a given time; others play one variant directly and look at the element on its
 * way and after its end. Seconds moves the stage's time on, and its calls add up within a test, so
 * each check depends on the steps before it.
 */
#include "meta/scene/MetaSky.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animator/Animator.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/CanvasGroup.h"
#include "meta/scene/MetaAnimator.h"
#include "shell/animations/AirplaneAnimation.h"
#include "shell/animations/FallingStarsAnimation.h"
#include "shell/animations/StarAnimation.h"
#include "shell/testing/WidgetStage.h"

namespace Meta::UI {
namespace {

// The meta scene's sky on a stage of its own, started through the scene's animator.
class MetaSkyTest : public ::testing::Test, protected GameView::Testing::WidgetStage {
protected:
    MetaSkyTest() {
        m_Root->GetRectTransform().SetSizeDelta({390.0f, 844.0f});  // a phone's screen
        SceneAnimator = m_Root->AddComponent<MetaAnimator>();
        SceneAnimator->Background = MetaSky::Build(*m_Root);
        Sky = m_Root->FindChild("Sky");
        for (int i = 0; i < Sky->GetChildCount(); ++i) {
            engine::GameObject* element = Sky->GetChild(i);
            // The listener goes on each child of the sky, nine stars and two holders. Idle states
            // are left out, so going back to rest doesn't count as a play.
            element->GetComponent<engine::Animator>()->StateStarted.AddListener(
                [this, name = element->GetName()](int, const std::string& state) {
                    if (state.find("_idle") == std::string::npos) {
                        ++PlayedCounts[Kind(name)];
                    }
                });
        }
    }
    // Only a name that begins with "Star" counts as a star: "Star7" gives "Star", while
    // "FallingStars" keeps its own name.
    static std::string Kind(const std::string& element) {
        return element.rfind("Star", 0) == 0 ? "Star" : element;
    }
    // The order is stars, airplane, falling stars. A kind that hasn't played gives 0, because the
    // map's operator[] creates a zero entry.
    std::vector<int> Played() {
        return {PlayedCounts["Star"], PlayedCounts["Airplane"], PlayedCounts["FallingStars"]};
    }
    // The path must name an element that has an animator, such as "Airplane" and not
    // "Airplane/Plane".
    engine::Animator& AnimatorOf(std::string_view path) {
        return *Sky->Find(path)->GetComponent<engine::Animator>();
    }
    std::string StateOf(std::string_view path) {
        return AnimatorOf(path).GetCurrentAnimatorStateInfo(0).Name;
    }
    bool Shows(std::string_view path) { return Sky->Find(path)->IsActiveSelf(); }

    MetaAnimator* SceneAnimator = nullptr;
    engine::GameObject* Sky = nullptr;
    std::map<std::string, int> PlayedCounts;
};

TEST_F(MetaSkyTest, TheScenesLoopsRunAtTheirDefaultIntervals) {
    EXPECT_FLOAT_EQ(SceneAnimator->AirplaneInterval, 10.0f);
    EXPECT_FLOAT_EQ(SceneAnimator->FallingStarsInterval, 15.0f);
    EXPECT_FLOAT_EQ(SceneAnimator->StaticStarsInterval, 2.0f);
    Seconds(5.0f);
    EXPECT_EQ(Played(), (std::vector<int>{0, 0, 0})) << "nothing plays before the loops start";

    SceneAnimator->StartBackgroundAnimation();
    // The checks stand just before and just after each mark: 1.9 s and 2.1 s around the first
    // star, 9.9 s and 10.1 s around the first airplane.
    Seconds(1.9f);
    EXPECT_EQ(Played(), (std::vector<int>{0, 0, 0}));
    Seconds(0.2f);
    EXPECT_EQ(Played(), (std::vector<int>{1, 0, 0})) << "a star shines every 2 s";
    Seconds(7.8f);
    EXPECT_EQ(Played()[1], 0);
    Seconds(0.2f);
    EXPECT_EQ(Played()[1], 1) << "an airplane flies every 10 s";
    Seconds(4.8f);
    EXPECT_EQ(Played()[2], 0);
    Seconds(0.2f);
    EXPECT_EQ(Played()[2], 1) << "stars fall every 15 s";
    // This reaches 31 s: stars at 2, 4 and so on to 30 make 15, airplanes at 10, 20 and 30 make 3,
    // falls at 15 and 30 make 2.
    Seconds(15.9f);
    EXPECT_EQ(Played(), (std::vector<int>{15, 3, 2}));

    SceneAnimator->StopBackgroundAnimation();
    Seconds(40.0f);
    EXPECT_EQ(Played(), (std::vector<int>{15, 3, 2})) << "stopped, the sky rests";
}

TEST_F(MetaSkyTest, IntervalsTheSceneSetsReplaceTheDefaults) {
    SceneAnimator->AirplaneInterval = 9.0f;
    SceneAnimator->FallingStarsInterval = 4.0f;
    SceneAnimator->StaticStarsInterval = 5.0f;
    SceneAnimator->StartBackgroundAnimation();
    // Stars at 5, 10 and 15 s, airplanes at 9 and 18 s, and falls at 4, 8, 12 and 16 s give 3, 2
    // and 4.
    Seconds(19.5f);
    EXPECT_EQ(Played(), (std::vector<int>{3, 2, 4}));
}

TEST_F(MetaSkyTest, EveryElementRestsAgainAfterItsVariantSoItCanPlayAgain) {
    // The longest variant of each element, from its resting look.
    struct Case {
        std::string_view Element;
        std::string_view Shown;  // the part that appears while it plays; empty: the element itself
        std::string Variant;
        float Length;
    };
    // The loops aren't started in this test, so they can't cut into a variant played here.
    const std::vector<Case> cases{
        {"Star3", "", std::string(StarAnimation::VariantState) + "3", MetaSky::ShineLengths[2]},
        {"Airplane", "Airplane/Plane", std::string(AirplaneAnimation::VariantState) + "2",
         MetaSky::FlightLengths[1]},
        {"FallingStars", "FallingStars/Star", std::string(FallingStarsAnimation::VariantState) + "5",
         MetaSky::FallLength},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Element));
        if (!c.Shown.empty()) {
            EXPECT_FALSE(Shows(c.Shown)) << "hidden while it rests";
        }
        AnimatorOf(c.Element).Play(c.Variant);
        Seconds(c.Length / 2.0f);
        EXPECT_EQ(StateOf(c.Element), c.Variant);
        if (c.Shown.empty()) {
            // Variant 3 is a single pulse over 1.4 s, so at 0.7 s the scale is near its height of
            // 2.2.
            EXPECT_GT(Sky->Find(c.Element)->GetRectTransform().GetLocalScale().X, 1.5f) << "it glows";
        } else {
            EXPECT_TRUE(Shows(c.Shown));
        }
        // The extra 0.05 s gives the sequence's last callback time to play idle.
        Seconds(c.Length / 2.0f + 0.05f);
        EXPECT_NE(StateOf(c.Element).find("_idle"), std::string::npos) << StateOf(c.Element);
        if (c.Shown.empty()) {
            EXPECT_FLOAT_EQ(Sky->Find(c.Element)->GetRectTransform().GetLocalScale().X, 1.0f);
        } else {
            EXPECT_FALSE(Shows(c.Shown));
        }
    }
}

TEST_F(MetaSkyTest, TheAirplaneCrossesTheSkyAndTheFallingStarBurnsOut) {
    engine::RectTransform& plane = Sky->Find("Airplane/Plane")->GetRectTransform();
    AnimatorOf("Airplane").Play(std::string(AirplaneAnimation::VariantState) + "1");
    Seconds(0.1f);
    const float left = plane.GetAnchoredPosition().X;
    EXPECT_LT(left, 0.0f) << "it comes in from beyond the left edge";
    // About 6.8 s into a flight of 7 s, x is near 428: past the edge at 390, but not yet back at
    // rest.
    Seconds(MetaSky::FlightLengths[0] - 0.3f);
    EXPECT_GT(plane.GetAnchoredPosition().X, 390.0f) << "and leaves beyond the right one";
    EXPECT_GT(plane.GetAnchoredPosition().Y, -MetaSky::FlightHeights[0]) << "climbing";

    auto* glow = Sky->Find("FallingStars/Star")->GetComponent<engine::widgets::CanvasGroup>();
    AnimatorOf("FallingStars").Play(std::string(FallingStarsAnimation::VariantState) + "1");
    // At 0.3 s the fade, which starts at 0.6 s, hasn't begun.
    Seconds(MetaSky::FallLength * 0.25f);
    EXPECT_FLOAT_EQ(glow->GetAlpha(), 1.0f);
    // At 1.02 s the fade has 0.7 of its time behind it.
    Seconds(MetaSky::FallLength * 0.6f);
    EXPECT_LT(glow->GetAlpha(), 0.5f);
    // 1.38 s is past the fall's 1.2 s, so idle has hidden the star and set its alpha back.
    Seconds(MetaSky::FallLength * 0.3f);
    EXPECT_FALSE(Shows("FallingStars/Star"));
    EXPECT_FLOAT_EQ(glow->GetAlpha(), 1.0f) << "bright again for the next fall";
}

TEST_F(MetaSkyTest, TheSkyGoingMidFlightTakesItsMotionWithIt) {
    SceneAnimator->AirplaneInterval = 0.5f;
    SceneAnimator->FallingStarsInterval = 0.5f;
    SceneAnimator->StartBackgroundAnimation();
    // The first flight starts at about 0.5 s and the shortest lasts 7 s, so a motion is still
    // running when the sky goes.
    Seconds(1.0f);
    auto& tweens = engine::tween::TweenManager::For(m_Engine);
    EXPECT_GT(tweens.GetActiveCount(), 0);
    Sky->Destroy();
    Seconds(0.1f);
    EXPECT_EQ(tweens.GetActiveCount(), 0);
    // The loops weren't stopped by a call, and nothing is compared after this: the test passes by
    // getting through these seconds.
    Seconds(10.0f);
}

}  // namespace
}  // namespace Meta::UI
