/*
 * Runs the top bar from its template over models the tests control, and checks texts, widths and
 * scales as time is ticked by. The fixture binds the models, registers the template and sets the
 * opening values; a test calls Open and then either changes a model and posts on the dispatcher,
 * or calls Set on a component directly. Open has to come before the helpers that look up paths,
 * because they read the bar it creates. Expected widths are rounded to whole pixels, as the bars'
 * own are.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/money/Balance.h"
#include "core/speedup/IBoosterManager.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "currencies/stars/IStarsBalance.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Text.h"
#include "ui/dates/testing/FormattedWorld.h"
#include "ui/topbar/AnimatedBalanceLabelComponent.h"
#include "ui/topbar/AnimatedValueLabelComponent.h"
#include "ui/topbar/ProgressBarAnimation.h"
#include "ui/topbar/ProgressBarComponent.h"
#include "ui/topbar/ProgressBarImmortalBehaviour.h"
#include "ui/topbar/TopBarTemplate.h"

namespace GameTopBar {
namespace {

using ProjectUtils::BigNumber;

class FakeBoosters final : public GameView::IBoosterManager {
public:
    // Answers for one booster name only; for other names the flag makes no difference.
    bool IsActive(std::string_view name) const override { return Immortal && name == "Immortal"; }
    bool Immortal = false;
};

class FakeStars final : public MetaIntegration::IStarsBalance {
public:
    // Assigning the field tells nobody, so a test must post on the dispatcher before the counter
    // reads the new number.
    std::uint32_t Value() const override { return Stars; }
    std::uint32_t Stars = 0;
};

// What a label showed, frame by frame.
struct LabelTrace {
    std::vector<std::string> Texts;
    std::vector<float> Scales;

    // Compares each sample with the one before: "5", "5", "6", "7" gives 2. An empty trace or a
    // single sample gives 0.
    int Changes() const {
        int changes = 0;
        for (std::size_t i = 1; i < Texts.size(); ++i) {
            changes += Texts[i] != Texts[i - 1];
        }
        return changes;
    }
    // The shortest run of frames between two text changes.
    int ShortestRun() const {
        // Only runs with a change at both ends count: changes at samples 3, 12 and 24 give runs of
        // 9 and 12, so the result is 9. With fewer than two changes the huge starting number is
        // returned, which passes any check for a minimum length.
        int shortest = 1 << 30;
        int last = -1;
        for (std::size_t i = 1; i < Texts.size(); ++i) {
            if (Texts[i] != Texts[i - 1]) {
                if (last >= 0) {
                    shortest = std::min(shortest, static_cast<int>(i) - last);
                }
                last = static_cast<int>(i);
            }
        }
        return shortest;
    }
    float MaxScale() const {
        float max = 0.0f;
        for (float s : Scales) {
            max = std::max(max, s);
        }
        return max;
    }
};

// The top bar from its template on a 390 x 90 strip, over a coins balance, welfare, stars and
// boosters the test sets.
class TopBarTest : public testing::Test {
protected:
    // The bindings come before the bar is created, so that its providers can be given these
    // models. The container shares the same instances, and what a test later sets on them is what
    // the providers read.
    TopBarTest() {
        World.Container.Bind<GameCore::Balance>().FromInstance(Coins);
        World.Container.Bind<GameCore::WelfareGroup>().FromInstance(Welfare);
        World.Container.Bind<MetaIntegration::IStarsBalance>().FromInstance(Stars);
        World.Container.Bind<GameView::IBoosterManager>().FromInstance(Boosters);
        TopBarTemplate::Register(World.Engine->GetTemplates());
        Coins->Set(BigNumber(100));
        Stars->Stars = 5;
        Welfare->Health()->Set(80);
        Welfare->Happiness()->Set(50);
    }

    // Puts the bar on a strip that spans the full width at a fixed height of 90. A model changed
    // before this call supplies the opening value; one changed after it needs a post.
    engine::GameObject& Open() {
        Strip = World.Engine->GetScenes().GetActiveScene().CreateObject("Strip");
        engine::RectTransform& rt = Strip->GetRectTransform();
        rt.SetAnchorMin({0.0f, 1.0f});
        rt.SetAnchorMax({1.0f, 1.0f});
        rt.SetPivot({0.5f, 1.0f});
        rt.SetSizeDelta({0.0f, 90.0f});
        Bar = World.Create(TopBarTemplate::Path, Strip);
        // One frame lets the providers send their first values, which arrive unanimated.
        World.TickSeconds(GameView::Testing::FormattedWorld::Frame);
        return *Bar;
    }

    // The path starts at the bar's root. Object and component must both exist, as the results are
    // dereferenced at once.
    engine::widgets::Text& Text(const char* path) {
        return *Bar->Find(path)->GetComponent<engine::widgets::Text>();
    }
    AnimatedBalanceLabelComponent& CoinsLabel() {
        return *Bar->Find("Coins")->GetComponent<AnimatedBalanceLabelComponent>();
    }
    AnimatedValueLabelComponent& StarsLabel() {
        return *Bar->Find("Stars")->GetComponent<AnimatedValueLabelComponent>();
    }
    ProgressBarComponent& HealthBar() { return *Bar->Find("Health")->GetComponent<ProgressBarComponent>(); }
    float Width(const char* path) { return Bar->Find(path)->GetRectTransform().GetRect().Width; }

    // Frames of the given length of time, with the label's text and scale after each.
    LabelTrace Trace(const char* labelPath, float seconds) {
        LabelTrace trace;
        engine::widgets::Text& label = Text(labelPath);
        // A sample is taken before the first frame, so a change made by that frame is counted too.
        // Half a second therefore gives 31 samples for 30 frames.
        trace.Texts.push_back(label.GetText());
        trace.Scales.push_back(label.GetRectTransform().GetLocalScale().X);
        // Adding 0.5 before the cast rounds to the nearest frame; a quotient that float division
        // leaves just under a whole number would otherwise lose a frame.
        const int frames = static_cast<int>(seconds / GameView::Testing::FormattedWorld::Frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            World.Engine->Tick(GameView::Testing::FormattedWorld::Frame);
            trace.Texts.push_back(label.GetText());
            trace.Scales.push_back(label.GetRectTransform().GetLocalScale().X);
        }
        return trace;
    }

    // Takes the expected text from the label's own formatter, so the tests do not fix how large
    // amounts are shortened.
    std::string CoinsText(double value) { return CoinsLabel().FormatBalance(BigNumber(value)); }

    GameView::Testing::FormattedWorld World;
    std::shared_ptr<GameCore::Balance> Coins = std::make_shared<GameCore::Balance>();
    std::shared_ptr<GameCore::WelfareGroup> Welfare = std::make_shared<GameCore::WelfareGroup>();
    std::shared_ptr<FakeStars> Stars = std::make_shared<FakeStars>();
    std::shared_ptr<FakeBoosters> Boosters = std::make_shared<FakeBoosters>();
    // These pointers own nothing. They are null until Open, and each call of it replaces them.
    engine::GameObject* Strip = nullptr;
    engine::GameObject* Bar = nullptr;
};

TEST_F(TopBarTest, OpensWithTheModelsValuesAtOnce) {
    Open();
    EXPECT_EQ(Text("Coins/Value").GetText(), "100");
    EXPECT_EQ(Text("Stars/Value").GetText(), "5");
    EXPECT_EQ(Text("Health/Bar/Label").GetText(), "80%");
    EXPECT_EQ(Text("Happiness/Bar/Label").GetText(), "50%");
    // On the 390-wide strip a bar gets half, 195, less 16 for its insets and 38 for the icon,
    // which leaves a track of 141. There 80% is 112.8, rounded to 113, and 50% is 70.5, which
    // nearbyint takes to the even 70.
    const float track = Width("Health/Bar");
    ASSERT_GT(track, 100.0f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), std::nearbyint(track * 0.8f));
    EXPECT_FLOAT_EQ(Width("Health/Bar/Back"), std::nearbyint(track * 0.8f));
    EXPECT_FLOAT_EQ(Width("Happiness/Bar/Front"), std::nearbyint(track * 0.5f));
}

TEST_F(TopBarTest, CoinsCountUpOverASecondInStepsThatPop) {
    Open();
    Coins->Set(BigNumber(1100));
    World.Dispatcher->Post();
    LabelTrace firstHalf = Trace("Coins/Value", 0.5f);
    // Halfway from 100 to 1100 is 600. A frame moves the count by about 17, so the tolerance of 20
    // allows for one frame either way.
    EXPECT_NEAR(CoinsLabel().GetVisibleValue().ToDouble(), 600.0, 20.0);
    // Together the two traces cover 1.05 s, just past the end of the one-second count.
    LabelTrace secondHalf = Trace("Coins/Value", 0.55f);
    EXPECT_EQ(CoinsLabel().GetVisibleValue(), BigNumber(1100));
    // The text catches up at its next step.
    secondHalf.Texts.push_back(Text("Coins/Value").GetText());
    World.TickSeconds(0.15f);
    EXPECT_EQ(Text("Coins/Value").GetText(), CoinsText(1100));

    // At most once per 0.15 s (nine frames), and the label grows each time.
    EXPECT_GE(firstHalf.Changes(), 3);
    EXPECT_GE(firstHalf.ShortestRun(), 9);
    EXPECT_GE(secondHalf.ShortestRun(), 9);
    EXPECT_GT(firstHalf.MaxScale(), 1.05f);
    EXPECT_LE(firstHalf.MaxScale(), LabelAnimation<double>::Scale + 1e-4f);
    // Gives the last pop time to end; the label must come back to its normal size and not keep a
    // part of the growth.
    World.TickSeconds(0.3f);
    EXPECT_FLOAT_EQ(Text("Coins/Value").GetRectTransform().GetLocalScale().X, 1.0f);
}

TEST_F(TopBarTest, CoinsCountDownAndASecondChangeRestartsFromTheShownValue) {
    Open();
    Coins->Set(BigNumber(10100));
    World.Dispatcher->Post();
    World.TickSeconds(1.1f);
    ASSERT_EQ(CoinsLabel().GetVisibleValue(), BigNumber(10100));

    // Set on the component bypasses the balance model, so no post is needed here.
    CoinsLabel().Set(BigNumber(100), true);
    World.TickSeconds(0.5f);
    const double halfWay = CoinsLabel().GetVisibleValue().ToDouble();
    EXPECT_NEAR(halfWay, 5100.0, 200.0);
    CoinsLabel().Set(BigNumber(2100), true);
    World.TickSeconds(0.5f);
    // The second run goes from about 5100 to 2100, so its middle is near 3600. Had it started from
    // the old target of 100, the middle would be 1100, and from 10100 it would be 6100; the
    // tolerance of 200 tells these apart.
    EXPECT_NEAR(CoinsLabel().GetVisibleValue().ToDouble(), (halfWay + 2100.0) / 2.0, 200.0);
    World.TickSeconds(0.55f);
    EXPECT_EQ(CoinsLabel().GetVisibleValue(), BigNumber(2100));
    World.TickSeconds(0.15f);
    EXPECT_EQ(Text("Coins/Value").GetText(), CoinsText(2100));
}

TEST_F(TopBarTest, AnUnanimatedChangeShowsAtOnceWithoutAPopAndStopsTheCount) {
    Open();
    CoinsLabel().Set(BigNumber(5000), true);
    // Leaves the count well short of its end, so there is a running animation to stop.
    World.TickSeconds(0.3f);
    CoinsLabel().Set(BigNumber(42), false);
    // No frame passes between the call and this check: an unanimated Set writes the text itself.
    EXPECT_EQ(Text("Coins/Value").GetText(), "42");
    EXPECT_FLOAT_EQ(Text("Coins/Value").GetRectTransform().GetLocalScale().X, 1.0f);
    // Longer than a whole count, so anything left of the stopped one would show as a change or a
    // pop.
    LabelTrace trace = Trace("Coins/Value", 1.2f);
    EXPECT_EQ(trace.Changes(), 0);
    EXPECT_FLOAT_EQ(trace.MaxScale(), 1.0f);
}

TEST_F(TopBarTest, AmountsThatPrintAlikeNeitherRewriteNorPop) {
    Open();
    CoinsLabel().Set(BigNumber(12345), false);
    const std::string shown = Text("Coins/Value").GetText();
    // The test rests on both amounts giving the same text; if the formatter told them apart, a
    // change would be right and the checks below would mean nothing.
    ASSERT_EQ(shown, CoinsText(12341));
    CoinsLabel().Set(BigNumber(12341), true);
    LabelTrace trace = Trace("Coins/Value", 1.2f);
    EXPECT_EQ(trace.Changes(), 0);
    EXPECT_FLOAT_EQ(trace.MaxScale(), 1.0f);
    // The count itself still runs to the new amount, although the text never shows it.
    EXPECT_EQ(CoinsLabel().GetVisibleValue(), BigNumber(12341));
}

TEST_F(TopBarTest, StarsCountForATenthOfASecondPerStarUpToOneSecond) {
    struct Case {
        std::uint32_t To;
        float Lasts;
    };
    // All cases start from 5 stars: 8 is three away and takes 0.3 s, 500 is 495 away and is held
    // to 1 s, and 3 shows that counting down two takes 0.2 s just the same.
    for (const Case& c : {Case{8, 0.3f}, Case{500, 1.0f}, Case{3, 0.2f}}) {
        Open();
        Stars->Stars = c.To;
        World.Dispatcher->Post();
        // The end is caught between two checks: 0.05 s before it the value is still on its way,
        // and 0.02 s after it the value has arrived.
        World.TickSeconds(c.Lasts - 0.05f);
        EXPECT_NE(StarsLabel().GetVisibleValue(), static_cast<double>(c.To)) << c.To;
        World.TickSeconds(0.07f);
        EXPECT_EQ(StarsLabel().GetVisibleValue(), static_cast<double>(c.To)) << c.To;
        World.TickSeconds(0.2f);
        EXPECT_EQ(Text("Stars/Value").GetText(), std::to_string(c.To));
        // The bar goes with its strip, so the next case opens a new one. The stars return to 5
        // first, because Open shows whatever the model holds as the starting value.
        Strip->DestroyImmediate();
        Stars->Stars = 5;
    }
}

TEST_F(TopBarTest, ALossShrinksTheFrontFirstAndTheBackTrailsFromHalfItsTime) {
    Open();
    const float track = Width("Health/Bar");
    Welfare->Health()->Set(30);
    World.Dispatcher->Post();
    // The front bar's run: 1 s × (1 − a²/2) with a = 1 − 0.5.
    const float frontDuration = 1.0f - 0.25f / 2.0f;
    // At 0.2 s the front is on its way, but the back waits until half of the front's 0.875 s,
    // about 0.44 s. The label still reads 80% because it goes with the back.
    World.TickSeconds(0.2f);
    EXPECT_LT(Width("Health/Bar/Front"), std::nearbyint(track * 0.8f) - 5.0f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Back"), std::nearbyint(track * 0.8f));
    EXPECT_EQ(Text("Health/Bar/Label").GetText(), "80%");
    // Brings the time since the post to 0.4375 + 0.1 s, so the back has had a tenth of a second to
    // move.
    World.TickSeconds(frontDuration / 2.0f - 0.2f + 0.1f);
    EXPECT_LT(Width("Health/Bar/Back"), std::nearbyint(track * 0.8f));
    World.TickSeconds(0.3f);
    // The percentage follows the trailing bar, not the value.
    const std::string shown = Text("Health/Bar/Label").GetText();
    const int percents = std::stoi(shown);
    EXPECT_GT(percents, 30);
    EXPECT_LT(percents, 80);
    EXPECT_NEAR(percents, Width("Health/Bar/Back") / track * 100.0f, 10.0f);
    // Goes far enough past the end of both runs for the widths and the label to settle.
    World.TickSeconds(1.0f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), std::nearbyint(track * 0.3f));
    EXPECT_FLOAT_EQ(Width("Health/Bar/Back"), std::nearbyint(track * 0.3f));
    EXPECT_EQ(Text("Health/Bar/Label").GetText(), "30%");
}

TEST_F(TopBarTest, AGainGrowsTheBackFirst) {
    // Set before Open, so the bar opens at 30% with no animation in progress.
    Welfare->Health()->Set(30);
    Open();
    const float track = Width("Health/Bar");
    HealthBar().Set(0.8f, true);
    World.TickSeconds(0.2f);
    // The roles are swapped from those of a loss: the back runs ahead to the new value and the
    // front stays until its turn.
    EXPECT_GT(Width("Health/Bar/Back"), std::nearbyint(track * 0.3f) + 5.0f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), std::nearbyint(track * 0.3f));
    World.TickSeconds(1.5f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), std::nearbyint(track * 0.8f));
    EXPECT_FLOAT_EQ(Width("Health/Bar/Back"), std::nearbyint(track * 0.8f));
    EXPECT_EQ(Text("Health/Bar/Label").GetText(), "80%");
}

TEST_F(TopBarTest, AChangeThatMovesNoPixelStartsNoTweenAndStopsARunningOne) {
    Open();
    const float track = Width("Health/Bar");
    auto& tweens = engine::tween::TweenManager::For(*World.Engine);
    // Measured first and compared with later, so that tweens unrelated to this bar do not matter.
    const int idle = tweens.GetActiveCount();
    // A fifth of a pixel more: on a track of 141 the width goes from 112.8 to 113.0, and both
    // round to 113. Nothing has to move, yet the bar still takes over the new value, as the check
    // on GetValue shows.
    HealthBar().Set(0.8f + 0.2f / track, true);
    EXPECT_EQ(tweens.GetActiveCount(), idle);
    EXPECT_FLOAT_EQ(HealthBar().GetValue(), 0.8f + 0.2f / track);

    // Going back to where both bars stand ends the run that had started: nothing moves on.
    HealthBar().Set(0.3f, true);
    EXPECT_GT(tweens.GetActiveCount(), idle);
    // No frame has passed since the run to 0.3 began, so both bars still stand at the width for
    // 0.8.
    HealthBar().Set(0.8f, true);
    EXPECT_EQ(tweens.GetActiveCount(), idle);
    World.TickSeconds(1.5f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), std::nearbyint(track * 0.8f));
    EXPECT_FLOAT_EQ(Width("Health/Bar/Back"), std::nearbyint(track * 0.8f));
    EXPECT_EQ(Text("Health/Bar/Label").GetText(), "80%");
}

TEST_F(TopBarTest, AChangeWithinTheSamePixelLetsTheRunningAnimationGoOn) {
    Open();
    const float track = Width("Health/Bar");
    HealthBar().Set(0.3f, true);
    World.TickSeconds(0.2f);
    const float front = Width("Health/Bar/Front");
    EXPECT_LT(front, std::nearbyint(track * 0.8f));
    // Restarted, the run would begin again from where the bars stand, with a shorter time.
    const float samePixel = std::nearbyint(track * 0.3f) / track;
    // On a track of 141, 0.3 is 42.3 pixels and rounds to 42, and 42 / 141 is about 0.298. The
    // value must differ from 0.3, or the next Set would be a plain repeat and test something else.
    ASSERT_NE(samePixel, 0.3f);
    HealthBar().Set(samePixel, true);
    World.TickSeconds(GameView::Testing::FormattedWorld::Frame);
    EXPECT_LT(Width("Health/Bar/Front"), front);
    // The back trails from half the front's 0.875 s, as first planned (a restart would hold it
    // until about 0.6 s).
    World.TickSeconds(0.5f - 0.2f - GameView::Testing::FormattedWorld::Frame);
    EXPECT_LT(Width("Health/Bar/Back"), std::nearbyint(track * 0.8f));
    World.TickSeconds(1.5f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), std::nearbyint(track * 0.3f));
    EXPECT_FLOAT_EQ(Width("Health/Bar/Back"), std::nearbyint(track * 0.3f));
}

// A new value in the middle of a run starts from where the bars stand: here the back, still at
// the old value while the front has shrunk far below, is nearer the new value and leads.
TEST_F(TopBarTest, AChangeDuringARunLeadsWithTheBarNearerTheNewValue) {
    Open();
    const float track = Width("Health/Bar");
    HealthBar().Set(0.1f, true);
    World.TickSeconds(0.3f);
    const float front = Width("Health/Bar/Front");
    const float back = Width("Health/Bar/Back");
    ASSERT_LT(front, track * 0.5f);
    ASSERT_FLOAT_EQ(back, std::nearbyint(track * 0.8f));
    // On a track of 141 the new width is 99. The back stands at 113, 14 away, while the front is
    // below 70.5 and so at least 28 away; the back leads although the front led the run before.
    HealthBar().Set(0.7f, true);
    World.TickSeconds(0.1f);
    EXPECT_LT(Width("Health/Bar/Back"), back);
    // The front has stopped where the new value found it and waits for its own start.
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), front);
    World.TickSeconds(1.5f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), std::nearbyint(track * 0.7f));
    EXPECT_FLOAT_EQ(Width("Health/Bar/Back"), std::nearbyint(track * 0.7f));
}

TEST_F(TopBarTest, BarValuesAreClampedAndRepeatsDoNothingUnlessUnanimated) {
    Open();
    const float track = Width("Health/Bar");
    // Out of range on purpose: 1.7 is held to 1 and, further down, -0.5 to 0, so a layer is never
    // wider than its track or of negative width.
    HealthBar().Set(1.7f, true);
    World.TickSeconds(1.5f);
    EXPECT_FLOAT_EQ(HealthBar().GetValue(), 1.0f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), track);
    EXPECT_EQ(Text("Health/Bar/Label").GetText(), "100%");

    HealthBar().Set(-0.5f, false);
    EXPECT_FLOAT_EQ(HealthBar().GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Back"), 0.0f);
    EXPECT_EQ(Text("Health/Bar/Label").GetText(), "0%");

    // The same value animated again starts nothing; unanimated it resets a bar moved by hand.
    ProgressBarAnimation::SetWidth(Bar->Find("Health/Bar/Front")->GetRectTransform(), 50.0f);
    HealthBar().Set(0.0f, true);
    World.TickSeconds(0.5f);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), 50.0f);
    HealthBar().Set(0.0f, false);
    EXPECT_FLOAT_EQ(Width("Health/Bar/Front"), 0.0f);
}

TEST(ProgressBarFormatTest, PercentsRoundHalvesToEven) {
    // These inputs are exact in binary, so 12.5, 37.5 and 62.5 are true halves and go to the even
    // neighbours 12, 38 and 62. Rounding halves up would give 13 and 63.
    EXPECT_EQ(ProgressBarComponent::FormatPercents(0.125), "12%");
    EXPECT_EQ(ProgressBarComponent::FormatPercents(0.375), "38%");
    EXPECT_EQ(ProgressBarComponent::FormatPercents(0.625), "62%");
    EXPECT_EQ(ProgressBarComponent::FormatPercents(1.0), "100%");
}

TEST_F(TopBarTest, TheImmortalBoosterSwapsThePercentageForItsSign) {
    Open();
    EXPECT_TRUE(Bar->Find("Health/Bar/Label")->IsActiveSelf());
    EXPECT_FALSE(Bar->Find("Health/Bar/Immortal")->IsActiveSelf());
    Boosters->Immortal = true;
    // The flag is read again on a post, and the swap is complete when the call returns, with no
    // frame in between. The checks look at both bars, as each carries its own behaviour for this.
    World.Dispatcher->Post();
    EXPECT_FALSE(Bar->Find("Health/Bar/Label")->IsActiveSelf());
    EXPECT_TRUE(Bar->Find("Happiness/Bar/Immortal")->IsActiveSelf());
    Boosters->Immortal = false;
    World.Dispatcher->Post();
    EXPECT_TRUE(Bar->Find("Health/Bar/Label")->IsActiveSelf());
    EXPECT_FALSE(Bar->Find("Health/Bar/Immortal")->IsActiveSelf());
}

// The welfare provider lives on the bar's root and outlives a bar taken off it: the bar that is
// gone is not written to (under ASan a call would touch freed memory), the other one still moves.
TEST_F(TopBarTest, ABarTakenOffTheTopBarIsNoLongerFedAndTheOtherStillIs) {
    Open();
    Bar->Find("Health")->DestroyImmediate();
    World.Tick();
    // Both values change, and the provider sends health before happiness. A listener left from the
    // destroyed bar would thus be called before the remaining one.
    Welfare->Health()->Set(20);
    Welfare->Happiness()->Set(90);
    World.Dispatcher->Post();
    // Outlasts the animation, so the label has reached its final percentage.
    World.TickSeconds(2.0f);
    EXPECT_EQ(Bar->Find("Health"), nullptr);
    EXPECT_EQ(Text("Happiness/Bar/Label").GetText(), "90%");
}

}  // namespace
}  // namespace GameTopBar
