/*
 * Drives an animator through engine ticks and reads back what its layers report. The shared
 * controller has a looping state, a one-shot state and a state whose clip name is listed twice,
 * which covers lengths, end behaviour and duplicates. The last test stands apart and checks how a
 * sprite resolver drives an image.
 */
#include "engine/animator/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/animator/SpriteResolver.h"
#include "engine/widgets/Image.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // Some tests cause warnings on purpose. The setting is global, so the destructor turns the
        // console back on for later tests.
        Log::SetConsoleEnabled(false);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Idle", 2.0f, true);
        controller->AddState("Wave", 0.5f);
        // Built by hand because the short AddState names the clip after the state and sets no
        // OnEnter.
        AnimatorState entered;
        entered.Name = "Jump";
        entered.Clip = "JumpClip";
        entered.OnEnter = [this](GameObject& object, float time) {
            // std::to_string writes six decimals, so 0.5 becomes "0.500000" and is cut to "0.5".
            Entered.push_back(object.GetName() + "@" + std::to_string(time).substr(0, 3));
        };
        controller->AddState(std::move(entered));
        // Added after the state that names it: the clip is looked up by name when needed, so the
        // order does not matter. Of the two lengths, 4 counts.
        controller->AddClip({"JumpClip", 1.0f});
        controller->AddClip({"JumpClip", 4.0f});
        m_Controller = controller;
        m_Animator = m_Object->AddComponent<Animator>();
        m_Animator->SetController(m_Controller);
    }
    ~AnimatorTest() override { Log::SetConsoleEnabled(true); }

    // The default step of 0.25 s is exact in binary, so sums of frames carry no rounding error.
    void Frames(int count, float dt = 0.25f) {
        for (int i = 0; i < count; ++i) {
            m_Engine.Tick(dt);
        }
    }

    std::vector<std::string> Entered;
    Engine m_Engine;
    // Its initializer uses m_Engine, which must therefore stay declared above it.
    GameObject* m_Object = m_Engine.GetScenes().GetActiveScene().CreateObject("Hero");
    std::shared_ptr<const AnimatorController> m_Controller;
    Animator* m_Animator = nullptr;
};

TEST_F(AnimatorTest, NothingPlaysBeforeTheFirstState) {
    AnimatorStateInfo info = m_Animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.Hash, 0);
    EXPECT_TRUE(info.Name.empty());
    EXPECT_FALSE(info.IsName(""));
}

TEST_F(AnimatorTest, PlaysByNameOrHashAndCountsNormalizedTime) {
    m_Animator->Play("Idle");
    Frames(3);
    AnimatorStateInfo idle = m_Animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(idle.IsName("Idle"));
    EXPECT_EQ(idle.Hash, Animator::StringToHash("Idle"));
    EXPECT_FLOAT_EQ(idle.Length, 2.0f);
    // 3 frames of 0.25 s are 0.75 s of a 2 s clip, so 0.375. After 8 more it is 2.75 / 2 = 1.375.
    EXPECT_FLOAT_EQ(idle.NormalizedTime, 0.375f);
    Frames(8);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.375f) << "a loop goes on";

    m_Animator->Play(Animator::StringToHash("Wave"));
    // 4 frames are 1 s on a 0.5 s clip, which would read 2 without the hold at 1.
    Frames(4);
    AnimatorStateInfo wave = m_Animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(wave.Name, "Wave");
    EXPECT_FLOAT_EQ(wave.NormalizedTime, 1.0f) << "a clip that does not loop holds at its end";
}

TEST_F(AnimatorTest, TheSpeedScalesTheClockAndADisabledAnimatorStands) {
    m_Animator->Play("Idle");
    m_Animator->SetSpeed(3.0f);
    Frames(1);
    // One frame at speed 3 counts as 0.75 s, the same 0.375 that three frames give at speed 1.
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.375f);
    m_Animator->SetEnabled(false);
    Frames(2);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.375f);
}

TEST_F(AnimatorTest, PlayingAgainRestartsFromTheGivenTime) {
    m_Animator->Play("Idle");
    Frames(4);
    // The state is already playing and stands at 0.5; playing it again must reset the clock and
    // not be ignored.
    m_Animator->Play("Idle", 0, 0.0f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
    m_Animator->Play("Idle", 0, 0.5f);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f);
}

TEST_F(AnimatorTest, AnUnknownStateOrLayerLeavesTheLayerAsItWas) {
    m_Animator->Play("Idle");
    m_Animator->Play("Dance");
    // The state is known here, so it is the missing layer 3 that gets the call refused. Asking
    // about that layer gives an empty info.
    m_Animator->Play("Wave", 3);
    EXPECT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).Name, "Idle");
    EXPECT_EQ(m_Animator->GetCurrentAnimatorStateInfo(3).Hash, 0);

    // Adding a layer leaves layer 0 playing, and the new one takes its own state.
    m_Animator->SetLayerCount(2);
    m_Animator->Play("Wave", 1);
    EXPECT_EQ(m_Animator->GetCurrentAnimatorStateInfo(1).Name, "Wave");
    EXPECT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).Name, "Idle");
}

TEST_F(AnimatorTest, ClipsKeepTheirNamesAndTheLastOfANameGivesTheLength) {
    std::vector<std::string> names;
    for (const AnimationClip& clip : m_Controller->GetClips()) {
        names.push_back(clip.Name);
    }
    // Both entries of the doubled name stay in the list, in the order they were added; only the
    // length lookup prefers the last.
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Wave", "JumpClip", "JumpClip"}));
    EXPECT_FLOAT_EQ(m_Controller->GetClipLength("JumpClip"), 4.0f);
    EXPECT_FLOAT_EQ(m_Controller->GetClipLength("None"), 0.0f);
}

TEST_F(AnimatorTest, AStateStartRunsItsMotionAndTellsTheListeners) {
    std::vector<std::string> started;
    // The listener refers to a local vector, so no state may start on this animator after the test
    // body ends.
    m_Animator->StateStarted.AddListener(
        [&](int layer, const std::string& name) { started.push_back(std::to_string(layer) + name); });
    m_Animator->Play("Jump", 0, 0.5f);
    m_Animator->Play("Idle");
    // OnEnter gets the normalized 0.5 and not the 2 s it stands for. Idle has no OnEnter, so it
    // appears only among the events.
    EXPECT_EQ(Entered, (std::vector<std::string>{"Hero@0.5"}));
    EXPECT_EQ(started, (std::vector<std::string>{"0Jump", "0Idle"}));
}

TEST_F(AnimatorTest, BoolParametersAreFalseUntilSet) {
    EXPECT_FALSE(m_Animator->GetBool("Open"));
    m_Animator->SetBool("Open", true);
    EXPECT_TRUE(m_Animator->GetBool("Open"));
    m_Animator->SetBool("Open", false);
    EXPECT_FALSE(m_Animator->GetBool("Open"));
}

TEST_F(AnimatorTest, TimeStandsStillWhileTheAnimatorIsDisabled) {
    m_Animator->Play("Idle");
    // Disabled before the first tick, so the clock must still stand at its starting point after 4
    // frames.
    m_Animator->SetEnabled(false);
    Frames(4);
    EXPECT_FLOAT_EQ(m_Animator->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.0f);
}

TEST(SpriteResolverTest, PicksTheSpriteOfItsCategoryAndLabelAndHidesAMissingOne) {
    Log::SetConsoleEnabled(false);
    Engine engine;
    GameObject* part = engine.GetScenes().GetActiveScene().CreateObject("Head");
    auto* image = part->AddComponent<widgets::Image>();
    auto* resolver = part->AddComponent<SpriteResolver>();
    auto library = std::make_shared<SpriteLibrary>();
    library->Add("Head", "Young", "head_young");
    library->Add("Head", "Old", "head_old");
    resolver->SetLibrary(library);
    resolver->SetCategoryAndLabel("Head", "Old");
    EXPECT_EQ(image->GetSprite(), "head_old");
    EXPECT_TRUE(image->IsEnabled());
    // The library has no such label, so the image is switched off instead of keeping the sprite it
    // showed before.
    resolver->SetCategoryAndLabel("Head", "Mature");
    EXPECT_EQ(resolver->GetResolvedSprite(), "");
    EXPECT_FALSE(image->IsEnabled());
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine
