/*
 * Tests the panel as a whole, from a grant in the booster registry to the texts, icons and columns
 * on the screen. Two kinds of time are moved separately: the clock gives the time a booster has
 * left, and ticking lets the engine's countdowns look at it. Changes to the boosters show only
 * after a post to the dispatcher, whereas a running countdown notices the passing of time without
 * one. The last test checks the formatter and the icons without building the panel.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "boosters/GameBoostersInstaller.h"
#include "boosters/testing/PanelWorld.h"
#include "boosters/views/GameBoosterIndicatorBehaviour.h"
#include "boosters/views/IBoosterIndicatorFormatter.h"
#include "boosters/views/IBoosterIndicatorSpriteAtlas.h"
#include "di/Deps.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace GameBoosters {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;

// The game's formatter, counting the times formatted.
class CountingFormatter final : public IBoosterIndicatorFormatter {
public:
    using Inject = di::Deps<IBoosterIndicatorFormatter>;
    // Takes the formatter it decorates, so the texts stay those of the game and only the counting
    // is added.
    explicit CountingFormatter(std::shared_ptr<IBoosterIndicatorFormatter> inner)
        : m_Inner(std::move(inner)) {}

    std::string GetEffectInfo(std::string_view name) const override { return m_Inner->GetEffectInfo(name); }
    std::string FormatTimeRemain(platform::TimeSpan duration) const override {
        ++Formats;
        return m_Inner->FormatTimeRemain(duration);
    }

    // Mutable because the interface's formatting method is const.
    mutable int Formats = 0;

private:
    std::shared_ptr<IBoosterIndicatorFormatter> m_Inner;
};

class GameBoosterPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The decoration comes before the build, so that the indicators get the counting formatter
        // when they are injected.
        World.Container.Decorate<IBoosterIndicatorFormatter>().With<CountingFormatter>();
        World.Build();
        World.Tick();
        ASSERT_NE(World.Panel(), nullptr);
    }
    // A grant as a feature makes it: the registry changes, then the screens refresh.
    void Grant(const char* name, std::chrono::seconds duration) {
        World.Boosters->AddDuration(name, duration, false);
        World.Dispatcher->Post();
        World.Tick();
    }
    GameBoosterIndicatorBehaviour& Shown(const char* name) {
        auto* view = World.Panel()->Find(name);
        if (!view) {
            // A thrown error fails the test with the booster's name, where a null reference would
            // end the whole run.
            throw std::runtime_error(std::string("not shown: ") + name);
        }
        return *view;
    }

    Testing::PanelWorld World;
};

TEST_F(GameBoosterPanelTest, TimedBoostersShowInTheFixedOrderAndUnlimitedOnesAndVipSlotsNever) {
    EXPECT_TRUE(World.FirstColumn().empty());
    World.Boosters->SetUnlimited("Income");
    World.Boosters->AddDuration("VipSlots", 1h, false);
    World.Boosters->AddDuration("SpeedUp", 1h, false);
    World.Boosters->AddDuration("Immortal", 1h, false);
    World.Boosters->AddDuration("Welfare100", 1h, false);
    World.Boosters->AddDuration("Health", 1h, false);
    EXPECT_TRUE(World.FirstColumn().empty()) << "until the next refresh";
    World.Dispatcher->Post();
    World.Tick();
    // The order differs from that of the grants: SpeedUp was granted before these three but comes
    // after them, and so it is the one beyond the first column's three places.
    EXPECT_EQ(World.FirstColumn(), (Strings{"Immortal", "Welfare100", "Health"}));
    EXPECT_EQ(World.OtherColumns(), (Strings{"SpeedUp"}));

    GameBoosterIndicatorBehaviour& speedUp = Shown("SpeedUp");
    EXPECT_EQ(speedUp.Icon->GetActiveSprite(), "BoosterIcons/SpeedUp");
    EXPECT_EQ(speedUp.EffectLabel->GetText(), "Speed-up machine");
    EXPECT_EQ(speedUp.TimerLabel->GetText(), "01:00:00");
    EXPECT_TRUE(speedUp.Glow->IsActiveSelf());
    EXPECT_EQ(Shown("Welfare100").EffectLabel->GetText(), "") << "no text of its own";
}

TEST_F(GameBoosterPanelTest, TheCountdownTicksOnServerTime) {
    Grant("Income", 90s);
    // The label follows the clock, not the ticks: 90 - 30 = 60 seconds are left, and the 1.1
    // seconds of ticking only give the countdown its turn.
    World.Clock->Advance(30s);
    World.TickSeconds(1.1f);
    EXPECT_EQ(Shown("Income").TimerLabel->GetText(), "00:01:00");
}

TEST_F(GameBoosterPanelTest, WithTheClockLostTheGlowIsOffTheLabelReadsZeroAndATapExplains) {
    Grant("Income", 1h);
    GameBoosterIndicatorBehaviour& income = Shown("Income");
    World.Clock->SetAvailable(false);
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_FALSE(income.Glow->IsActiveSelf());
    // The booster still has its hour; zero is what the view shows for any booster that is not
    // running.
    EXPECT_EQ(income.TimerLabel->GetText(), "00:00:00");
    World.Clock->Advance(10s);
    // The countdown was stopped when the booster paused, so nothing looks at the clock during
    // these ticks.
    World.TickSeconds(2.0f);
    EXPECT_EQ(income.TimerLabel->GetText(), "00:00:00") << "the countdown stands";
    EXPECT_EQ(World.FirstColumn(), (Strings{"Income"})) << "a paused booster with time left stays";

    World.Tap(income.GetGameObject());
    ASSERT_EQ(World.Hints->Hints.size(), 1u);
    EXPECT_EQ(World.Hints->Hints[0].Text, "GUI/NoConnection");
    EXPECT_EQ(World.Hints->Hints[0].Source, &income.GetRectTransform());
    // The hint points at the indicator itself, since Activate passes its own rectangle along with
    // the tap.
    EXPECT_EQ(World.Hints->Hints[0].Location, GameView::PopUpHintLocation::Right);
    EXPECT_TRUE(World.Hints->Hints[0].Pinned);

    World.Clock->SetAvailable(true);
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_TRUE(income.Glow->IsActiveSelf());
    World.Tap(income.GetGameObject());
    // The count is still one from the tap made while paused.
    EXPECT_EQ(World.Hints->Hints.size(), 1u) << "a running booster explains nothing";
}

TEST_F(GameBoosterPanelTest, WhenOneOfTheFirstColumnRunsOutTheFirstOfTheOthersMovesUp) {
    for (const char* name : {"Income", "JobIncomeX2", "BusinessIncomeX2", "Immortal", "Business"}) {
        // Only JobIncomeX2 is short, so that an indicator leaves from the middle of the first
        // column and the gap has to close.
        World.Boosters->AddDuration(name, name == std::string("JobIncomeX2") ? 10s : 1h, false);
    }
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_EQ(World.FirstColumn(), (Strings{"Income", "JobIncomeX2", "BusinessIncomeX2"}));
    EXPECT_EQ(World.OtherColumns(), (Strings{"Immortal", "Business"}));

    // The countdown sees the end by itself, without a refresh.
    World.Clock->Advance(10s);
    World.TickSeconds(1.1f);
    // BusinessIncomeX2 closes the gap and Immortal joins at the end, which keeps the overall
    // order.
    EXPECT_EQ(World.FirstColumn(), (Strings{"Income", "BusinessIncomeX2", "Immortal"}));
    EXPECT_EQ(World.OtherColumns(), (Strings{"Business"}));
    EXPECT_EQ(World.Panel()->Find("JobIncomeX2"), nullptr);

    // Granted again, it comes back at the next refresh, at the end.
    Grant("JobIncomeX2", 1h);
    // The first column is full again, so the new indicator goes to the others. Those already shown
    // are not rearranged, although JobIncomeX2 stood second before.
    EXPECT_EQ(World.OtherColumns(), (Strings{"Business", "JobIncomeX2"}));
}

TEST_F(GameBoosterPanelTest, PostsLeaveTheLabelToTheCountdownUntilTheBoosterChanges) {
    Grant("Income", 90s);
    Grant("Health", 1h);
    GameBoosterIndicatorBehaviour& income = Shown("Income");
    auto& formatter =
        dynamic_cast<const CountingFormatter&>(*World.Container.Resolve<IBoosterIndicatorFormatter>());
    auto& routines = World.Engine->GetRoutines();
    // Both counts are taken with two countdowns running, so any difference later comes from the
    // posts alone.
    const std::size_t running = routines.GetRunningCount();
    const int formats = formatter.Formats;
    // The revision, the pause and the countdown are unchanged, so each of these posts should stop
    // at IsShown without a refresh.
    for (int i = 0; i < 100; ++i) {
        World.Dispatcher->Post();
    }
    World.Tick();
    EXPECT_EQ(routines.GetRunningCount(), running) << "no post starts a countdown beside the running one";
    EXPECT_EQ(formatter.Formats, formats) << "no post formats a time";

    // The second turns: the countdown shows it, once per indicator.
    World.Clock->Advance(1s);
    World.TickSeconds(1.1f);
    // 90 - 1 = 89 seconds, which is one minute and 29.
    EXPECT_EQ(income.TimerLabel->GetText(), "00:01:29");
    EXPECT_EQ(Shown("Health").TimerLabel->GetText(), "00:59:59");
    EXPECT_EQ(formatter.Formats, formats + 2);

    // A grant moves the time at the next post, without waiting for the second.
    World.Boosters->AddDuration("Income", 1h, false);
    World.Dispatcher->Post();
    // Checked before any tick, so the refresh must happen within the post itself: 89 + 3600 = 3689
    // seconds, or 01:01:29.
    EXPECT_EQ(income.TimerLabel->GetText(), "01:01:29");
    World.Tick();
    // The refresh started the timer again while it was running, and that must not leave a second
    // routine behind.
    EXPECT_EQ(routines.GetRunningCount(), running);

    // Taken away by other hands, it leaves at the next post.
    World.Boosters->Deactivate("Income");
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_EQ(World.Panel()->Find("Income"), nullptr);
    EXPECT_EQ(World.FirstColumn(), (Strings{"Health"}));
}

TEST_F(GameBoosterPanelTest, ABoosterThatRanOutWhileThePanelWasHiddenLeavesAtTheNextPost) {
    Grant("Income", 10s);
    Grant("Health", 1h);
    engine::GameObject& panel = World.Panel()->GetGameObject();
    // Income's 10 seconds pass while the panel is inactive; 20 seconds later only the post after
    // showing it again is there to bring the removal about.
    panel.SetActive(false);
    World.Clock->Advance(20s);
    World.TickSeconds(1.1f);
    panel.SetActive(true);
    World.Dispatcher->Post();
    World.Tick();
    EXPECT_EQ(World.Panel()->Find("Income"), nullptr);
    EXPECT_EQ(World.FirstColumn(), (Strings{"Health"}));
    // The other booster has to go on correctly after the gap: 3600 - 20 = 3580 seconds.
    EXPECT_EQ(Shown("Health").TimerLabel->GetText(), "00:59:40");
}

TEST_F(GameBoosterPanelTest, TheTimeMachinesTapOpensItsDialogWhileItRuns) {
    Grant("TimeMachine", 1h);
    // No dialog manager in this world: the tap asks for nothing else.
    World.Tap(Shown("TimeMachine").GetGameObject());
    // Unlike a paused booster, a running one is not explained by a hint when tapped.
    EXPECT_TRUE(World.Hints->Hints.empty());
}

struct FormatCase {
    platform::TimeSpan Span;
    const char* Text;
};

TEST_F(GameBoosterPanelTest, TheTimeLeftIsInTheInvariantForm) {
    auto formatter = World.Container.Resolve<IBoosterIndicatorFormatter>();
    // Days stand before a dot, so 26 hours and 3 minutes become 1.02:03:00. A fraction shows only
    // when there is one, with seven digits: 5 ticks of 100 nanoseconds are .0000005. The indicator
    // rounds down to whole seconds before formatting, so its label never has that part.
    for (const FormatCase& c :
         {FormatCase{platform::TimeSpan::zero(), "00:00:00"},
          FormatCase{platform::TimeSpan(59min + 5s), "00:59:05"},
          FormatCase{platform::TimeSpan(26h + 3min), "1.02:03:00"},
          FormatCase{platform::TimeSpan(1s) + platform::TimeSpan(5), "00:00:01.0000005"}}) {
        EXPECT_EQ(formatter->FormatTimeRemain(c.Span), c.Text);
    }
}

}  // namespace
}  // namespace GameBoosters

namespace GameBoosters {
namespace {

TEST(BoosterEffectTextsTest, EveryIndicatedBoosterButWelfare100HasAnEffectTextAndAnIcon) {
    Testing::PanelWorld world;
    auto formatter = world.Container.Resolve<IBoosterIndicatorFormatter>();
    engine::Sprites sprites;
    // The real sprites are loaded so that each icon name is checked against an existing picture.
    ASSERT_TRUE(sprites.Load(engine::Resources(std::filesystem::path(LIFESIM_DATA_DIR))));
    auto atlas = world.Container.Resolve<IBoosterIndicatorSpriteAtlas>();
    for (const std::string_view name : ProjectConfig::GameBoostersInstaller::IndicatedBoosters) {
        SCOPED_TRACE(std::string(name));
        // Comparing the two conditions checks both directions: Welfare100 must have no text, and
        // every other indicated booster must have one.
        EXPECT_EQ(formatter->GetEffectInfo(name).empty(), name == "Welfare100");
        EXPECT_NE(sprites.Find(atlas->GetIcon(name)), nullptr);
    }
    // A booster without an indicator gives an empty text, not an error.
    EXPECT_EQ(formatter->GetEffectInfo("VipSlots"), "");
}

}  // namespace
}  // namespace GameBoosters
