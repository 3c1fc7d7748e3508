/*
 * Runs reels on an engine ticked by hand and checks where they stop, how long that takes and how
 * they look on the way. The sequence tests need no engine: they pin the float distances, the speed
 * tuning and the choice of configuration that the stop positions rest on. The fixture tests build
 * a strip, tick whole frames and read back offset, pointed icon, blur and child order. Strip
 * leaves its tape and icons in the fixture, so those checks refer to the strip built last.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "minigames/slots/SlotsAnimationInstaller.h"
#include "minigames/slots/reels/AnimationSettings.h"
#include "minigames/slots/reels/SlotsSymbolIconBehaviour.h"
#include "minigames/slots/reels/TapeAnimation.h"
#include "minigames/slots/reels/TapeAnimationTypes.h"

namespace SlotsView {
namespace {

using Installer = ProjectConfig::SlotsAnimationInstaller;
constexpr float Frame = 1.0f / 60.0f;
// The side of a square icon; the half icon by which an even strip rests lower is thus 40.
constexpr float Height = 80.0f;

// A strip of n icons, each with its plain and blurred picture, on a running engine.
class TapeAnimationTest : public testing::Test {
protected:
    // A tape is created in the active scene, so an empty scene is loaded before a test body runs.
    TapeAnimationTest() {
        m_Engine.GetScenes().Register("Game", [](engine::Scene&) {});
        m_Engine.GetScenes().Load("Game");
    }

    // Hangs the icons under the tape in index order, top to bottom as TapeAnimation wants them.
    // The caller owns the animation, which refers to objects held by m_Engine and so has to be
    // gone before the fixture is.
    std::unique_ptr<TapeAnimation> Strip(int count,
                                         TapeAnimationDirection direction = TapeAnimationDirection::Down) {
        // The counter gives each tape its own name, as some tests build several in one scene.
        engine::GameObject* tape =
            m_Engine.GetScenes().GetActiveScene().CreateObject("Tape" + std::to_string(++Strips));
        std::vector<SlotsSymbolIconBehaviour*> icons;
        for (int i = 0; i < count; ++i) {
            engine::GameObject* object = tape->CreateChild("Icon" + std::to_string(i));
            object->GetRectTransform().SetSizeDelta({Height, Height});
            auto* icon = object->AddComponent<SlotsSymbolIconBehaviour>();
            icon->NormalIcon = object->CreateChild("Normal")->AddComponent<engine::widgets::Image>();
            icon->BlurredIcon = object->CreateChild("Blurred")->AddComponent<engine::widgets::Image>();
            icon->SetBlurred(0.0f);
            icons.push_back(icon);
        }
        Icons = icons;
        Tape = &tape->GetRectTransform();
        auto animation = std::make_unique<TapeAnimation>(*Tape, icons);
        animation->SetMoveDirection(direction);
        // The default spin peaks at about 27.8 symbols per second, above this range, so its blur
        // reaches 1.
        animation->SetBlurSpeedRange({10.0f, 20.0f});
        return animation;
    }
    void Tick(float seconds) {
        // Rounded to the nearest frame: a plain cast would lose one where the division lands just
        // under a whole number.
        for (int frames = static_cast<int>(std::lround(seconds / Frame)); frames > 0; --frames) {
            m_Engine.Tick(Frame);
        }
    }
    float TapeY() const { return Tape->GetAnchoredPosition().Y; }

    engine::Engine m_Engine;
    engine::RectTransform* Tape = nullptr;
    std::vector<SlotsSymbolIconBehaviour*> Icons;
    int Strips = 0;
};

TEST(TapeAnimationSequenceTest, TheDefaultMotionsCoverJustUnderTheirWholeDistances) {
    struct Case {
        TapeAnimationSequence Sequence;
        int Phases;
        float Duration;
        float Distance;
    };
    const Case cases[] = {
        {Installer::CreateDefaultAnimationSequence(0), 3, 1.3f, 16.0f},
        {Installer::CreateDefaultAnimationSequence(1), 3, 1.5f, 20.0f},
        {Installer::CreateDefaultAnimationSequence(2), 3, 1.7f, 24.0f},
        {Installer::CreateSpecialAnimationSequence(), 4, 4.7f, 32.75f},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(static_cast<int>(c.Sequence.Phases.size()), c.Phases);
        float duration = 0.0f;
        for (const auto& phase : c.Sequence.Phases) {
            duration += phase.Duration;
        }
        EXPECT_NEAR(duration, c.Duration, 1e-5f);
        const float distance = EvaluateDistance(c.Sequence);
        EXPECT_NEAR(distance, c.Distance, 1e-5f);
        EXPECT_LE(distance, c.Distance) << "float rounding keeps it at or under the whole distance";
        // A spin rounds its distance up to a whole icon that ends on the symbol. A sum just over
        // 16 would count as 17, and a spin that could stop at 16 would run a further turn of the
        // strip.
        EXPECT_EQ(std::ceil(distance), std::ceil(c.Distance));
    }
    // A one-phase motion tunes both its speeds.
    const TapeAnimationSequence one = AdjustSpeedToIncreaseDistance({1.0f, {{2.0f, 3.0f}}}, 10.0f);
    // The motion covers 2 * (1 + 3) / 2 = 4. The missing 6 over a divisor of 2 adds 3 to both
    // speeds.
    EXPECT_FLOAT_EQ(one.StartSpeed, 4.0f);
    EXPECT_FLOAT_EQ(one.Phases.front().EndSpeed, 6.0f);
    EXPECT_FLOAT_EQ(EvaluateDistance(one), 10.0f);
    const TapeAnimationSequence same = AdjustSpeedToIncreaseDistance({1.0f, {{2.0f, 3.0f}}}, 4.0f);
    EXPECT_FLOAT_EQ(same.StartSpeed, 1.0f) << "a target already covered changes nothing";
}

TEST(TapeAnimationSequenceTest, ASpeedRangeMapsSpeedsToTheBlur) {
    const SpeedRange range(10.0f, 20.0f);
    const std::pair<float, float> cases[] = {
        {0.0f, 0.0f}, {10.0f, 0.0f}, {15.0f, 0.5f}, {20.0f, 1.0f}, {27.8f, 1.0f}};
    for (const auto& [speed, blur] : cases) {
        EXPECT_FLOAT_EQ(range.GetNormalizedPosition(speed), blur) << speed;
    }
    // With equal ends the formula would divide by zero, so the range answers 0 even for speeds
    // above it.
    const SpeedRange empty(10.0f, 10.0f);
    for (const float speed : {0.0f, 10.0f, 30.0f}) {
        EXPECT_FLOAT_EQ(empty.GetNormalizedPosition(speed), 0.0f) << speed;
    }
}

TEST(TapeAnimationSequenceTest, OnlyThreeEqualSpecialSymbolsGiveTheLastReelTheLongEnding) {
    const auto settings = Installer::CreateAnimationSettings();
    struct Case {
        SpinSymbols Symbols;
        bool Special[3];
    };
    // The pair {7, 7} shows that the number of symbols decides which reel is last: reel 1 gets the
    // long ending and reel 2 does not.
    const Case cases[] = {
        {{7, 7, 7}, {false, false, true}},  {{5, 5, 5}, {false, false, true}},
        {{6, 6, 6}, {false, false, true}},  {{8, 8, 8}, {false, false, true}},
        {{5, 5, 4}, {false, false, false}}, {{0, 0, 0}, {false, false, false}},
        {{4, 4, 4}, {false, false, false}}, {{7, 7}, {false, true, false}},
    };
    for (const Case& c : cases) {
        for (int reel = 0; reel < 3; ++reel) {
            const TapeAnimationConfig& config = settings->GetAnimationConfig(c.Symbols, reel);
            // The way back of one second tells the long ending from the default motions.
            const bool special = config.ReverseMovement.Duration == 1.0f;
            EXPECT_EQ(special, c.Special[reel]) << "reel " << reel << " of " << c.Symbols[0];
            if (!special) {
                // Addresses are compared: the reel must get the stored default itself, not an
                // equal copy.
                EXPECT_EQ(&config, &settings->GetDefaultAnimationConfig(reel));
            }
        }
    }
    // The phases take 4.7 s and the way back 1 s more.
    float total = settings->GetAnimationConfig({7, 7, 7}, 2).ReverseMovement.Duration;
    for (const auto& phase : settings->GetAnimationConfig({7, 7, 7}, 2).Sequence.Phases) {
        total += phase.Duration;
    }
    EXPECT_NEAR(total, 5.7f, 1e-5f);
    // A reel number past the last configuration falls back to the last one.
    EXPECT_EQ(&settings->GetDefaultAnimationConfig(7), &settings->GetDefaultAnimationConfig(2));
}

TEST_F(TapeAnimationTest, TheFirstReelPassesTwentyTwoIconsOvershootsAndRestsOnTheDrawnSymbol) {
    auto strip = Strip(9);
    const auto settings = Installer::CreateAnimationSettings();
    const TapeAnimationConfig& config = settings->GetDefaultAnimationConfig(0);
    // With icon 0 on top of nine, the middle one is icon 4.
    ASSERT_EQ(strip->GetPointedSymbolIndex(), 4);
    const TapeAnimation::SpinPlan plan = strip->PlanSpin(0, config);
    // Symbol 0 is in the middle when icon 5 is on top. Moving down, the top icon goes 0, 8, 7, 6,
    // 5, which is four steps.
    EXPECT_EQ(plan.Steps, 4);
    // The motion covers 16, and the distances ending four steps on are 4, 13, 22: the first at or
    // above 16 is 22. The quarter icon of overshoot makes the target 22.25.
    EXPECT_EQ(plan.Distance, 22);
    EXPECT_FLOAT_EQ(plan.Target, 22.25f);
    EXPECT_NEAR(EvaluateSpeedTuningDivisor(config.Sequence), 0.8f, 1e-6f);
    ASSERT_EQ(plan.Sequence.Phases.size(), 3u);
    const float durations[] = {0.5f, 0.3f, 0.5f};
    // The missing 6.25 over the divisor 0.8 adds 7.8125 to the untuned 20. The last phase still
    // ends at 0.
    const float speeds[] = {27.8125f, 27.8125f, 0.0f};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(plan.Sequence.Phases[i].Duration, durations[i], 1e-6f) << i;
        EXPECT_NEAR(plan.Sequence.Phases[i].EndSpeed, speeds[i], 1e-5f) << i;
    }

    strip->Animate(0, config);
    float peak = 0.0f;
    float peakBlur = 0.0f;
    // 85 frames are about 1.42 s: past the furthest point at the end of the phases, 1.3 s, but
    // still on the way back.
    for (int frame = 0; frame < 85; ++frame) {
        Tick(Frame);
        peak = std::max(peak, strip->GetTapeOffset());
        peakBlur = std::max(peakBlur, Icons[3]->GetBlurRate());
    }
    EXPECT_TRUE(strip->IsAnimating()) << "1.5 s in all";
    Tick(0.1f);
    EXPECT_FALSE(strip->IsAnimating());
    EXPECT_NEAR(peak, 22.25f, 0.01f);
    EXPECT_FLOAT_EQ(peakBlur, 1.0f) << "the icons blur at full speed";
    // The offset counts the icons passed and does not wrap at nine.
    EXPECT_FLOAT_EQ(strip->GetTapeOffset(), 22.0f);
    EXPECT_EQ(strip->GetPointedSymbolIndex(), 0);
    EXPECT_FLOAT_EQ(TapeY(), 0.0f);
    for (const auto* icon : Icons) {
        EXPECT_FLOAT_EQ(icon->GetBlurRate(), 0.0f);
        EXPECT_FALSE(icon->BlurredIcon->GetGameObject().IsActiveSelf())
            << "a resting reel draws the plain pictures";
    }
    // The pointed icon sits in the middle of the strip, the first child on top.
    EXPECT_FLOAT_EQ(Icons[0]->GetGameObject().GetRectTransform().GetAnchoredPosition().Y, 0.0f);
    // The children are reordered as icons change ends, so the top child has to match the first
    // index.
    EXPECT_EQ(Tape->GetGameObject().GetChild(0),
              &Icons[static_cast<std::size_t>(strip->GetFirstSymbolIndex())]->GetGameObject());
}

TEST_F(TapeAnimationTest, AWholeTurnOnTheSameSymbolStillRunsPastItAndBack) {
    auto strip = Strip(9);
    const TapeAnimationConfig config(0.0f, {0.0f, {{2.0f, 9.0f}}}, {0.2f, 0.25f});
    const TapeAnimation::SpinPlan plan = strip->PlanSpin(4, config);
    // Symbol 4 is already in the window, so no step is needed and the distance is one whole turn.
    EXPECT_EQ(plan.Steps, 0);
    EXPECT_EQ(plan.Distance, 9);
    // The sequence covers 2 * 9 / 2 = 9 and the target is 9.25. The missing 0.25 over 2 s adds
    // 0.125 to both speeds.
    EXPECT_FLOAT_EQ(plan.Sequence.StartSpeed, 0.125f);
    EXPECT_FLOAT_EQ(plan.Sequence.Phases.front().EndSpeed, 9.125f);
    strip->Animate(4, config);
    Tick(2.5f);
    EXPECT_FLOAT_EQ(strip->GetTapeOffset(), 9.0f);
    EXPECT_EQ(strip->GetPointedSymbolIndex(), 4);
}

TEST_F(TapeAnimationTest, AnEvenStripRestsHalfAnIconLower) {
    // An even strip has no middle icon, so half an icon of shift brings one into the window. Two
    // is the shortest strip allowed.
    for (const int count : {8, 9, 2, 3}) {
        auto strip = Strip(count);
        EXPECT_FLOAT_EQ(TapeY(), count % 2 == 0 ? -Height / 2.0f : 0.0f) << count;
        strip->SetSymbol(1);
        EXPECT_EQ(strip->GetPointedSymbolIndex(), 1) << count;
    }
}

TEST_F(TapeAnimationTest, DownMovesTheStripDownAndBringsTheBottomIconToTheTopUpTheReverse) {
    struct Case {
        TapeAnimationDirection Direction;
        float Sign;
        int FirstAfterOne;
    };
    for (const Case c :
         {Case{TapeAnimationDirection::Down, -1.0f, 8}, Case{TapeAnimationDirection::Up, 1.0f, 1}}) {
        auto strip = Strip(9, c.Direction);
        // Slow enough to pass one icon at a time. Going down, 10 is stretched to 13 and the speed
        // to 1.3: 0.65 of an icon after 0.5 s, 1.43 after 1.1 s.
        const TapeAnimationConfig slow(0.0f, {1.0f, {{10.0f, 1.0f}}}, {});
        strip->Animate(0, slow);
        Tick(0.5f);
        EXPECT_GT(TapeY() * c.Sign, 0.0f);
        EXPECT_EQ(strip->GetFirstSymbolIndex(), 0);
        Tick(0.6f);
        EXPECT_EQ(strip->GetFirstSymbolIndex(), c.FirstAfterOne);
        EXPECT_EQ(Tape->GetGameObject().GetChild(0),
                  &Icons[static_cast<std::size_t>(c.FirstAfterOne)]->GetGameObject());
    }
}

TEST_F(TapeAnimationTest, AForceStopSlidesToTheSymbolWithinItsTimeAndDoesNothingOnAnIdleReel) {
    const auto settings = Installer::CreateAnimationSettings();
    auto strip = Strip(9);
    // The reel is idle, so the call must not start a motion of its own.
    strip->ForceStop(2, 0.1f);
    EXPECT_FALSE(strip->IsAnimating());

    strip->Animate(2, settings->GetDefaultAnimationConfig(0));
    Tick(0.6f);
    ASSERT_GT(strip->GetTapeOffset(), 5.0f);
    strip->ForceStop(2, Installer::ForceStopDuration);
    // Two frames of slack let the slide finish whatever the rounding of its time.
    Tick(0.1f + 2.0f * Frame);
    EXPECT_FALSE(strip->IsAnimating());
    EXPECT_EQ(strip->GetPointedSymbolIndex(), 2);
    EXPECT_FLOAT_EQ(Icons[0]->GetBlurRate(), 0.0f);
    EXPECT_FLOAT_EQ(TapeY(), 0.0f);

    // During the way back the drawn symbol is already pointed at: the strip slides back.
    strip->Animate(6, settings->GetDefaultAnimationConfig(0));
    // The phases end at 1.3 s, so 1.4 s falls in the way back.
    Tick(1.4f);
    ASSERT_TRUE(strip->IsAnimating());
    // A fraction left in the offset shows that the strip has not come to rest yet.
    ASSERT_GT(strip->GetTapeOffset() - std::floor(strip->GetTapeOffset()), 0.0f);
    strip->ForceStop(6, Installer::ForceStopDuration);
    Tick(0.1f + 2.0f * Frame);
    EXPECT_FALSE(strip->IsAnimating());
    EXPECT_EQ(strip->GetPointedSymbolIndex(), 6);
    EXPECT_FLOAT_EQ(TapeY(), 0.0f);
}

}  // namespace
}  // namespace SlotsView
