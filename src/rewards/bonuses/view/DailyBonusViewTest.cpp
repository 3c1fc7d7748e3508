/*
 * Checks the dialog's cells, icons and button text against the game's own reward list and English
 * texts. The Ladder fixture joins clock, scheduler, progress and rewards; a test sets the step
 * with Reset, moves the clock until a reward is due and reads the statuses and captions of the 14
 * cells. The icon tests need only the atlas chain, while the button tests print the same formatter
 * repeatedly as the clock moves, stops or the texts change.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rewards/bonuses/daily/DailyBonusInstaller.h"
#include "rewards/bonuses/daily/DailyRewardsList.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/daily/Scheduler.h"
#include "rewards/bonuses/timed/DailyBonus.h"
#include "rewards/bonuses/timed/DailyBonusTextFormatter.h"
#include "rewards/bonuses/view/DailyBonusDayFormatter.h"
#include "rewards/bonuses/view/DailyBonusItemsSet.h"
#include "rewards/bonuses/view/DailyBonusViewInstaller.h"
#include "rewards/model/CoinsReward.h"
#include "shell/testing/Texts.h"
#include "util/time/testing/FakeServerTime.h"

namespace DailyBonusView {
namespace {

using namespace std::chrono_literals;

// The game's ladder on a driven clock, with the game's English texts.
struct Ladder {
    // The body runs after the members below are built, so the texts are loaded into the
    // localization that Days already holds.
    Ladder() {
        Texts.LoadGameTexts();
        Texts.UseGameFormatters();
    }

    // Collects the due step the way the activator does, without granting.
    void Take() { Progress->TakeReward(); }

    // Members are initialised in the order of declaration, and later ones use earlier ones:
    // Scheduler needs Clock, Progress needs Scheduler, Items needs Progress and Rewards, and Days
    // needs Texts. Moving one ahead of what it uses would hand over an object that is not built
    // yet.
    GameView::Testing::Texts Texts;
    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>(1'800'000'000, true);
    std::shared_ptr<DailyBonus::Scheduler> Scheduler = std::make_shared<DailyBonus::Scheduler>(
        Clock, DailyBonus::DailyBonusInstaller::Period, DailyBonus::DailyBonusInstaller::StartCooldown);
    std::shared_ptr<DailyBonus::DailyRewardsList> Rewards =
        std::make_shared<DailyBonus::DailyRewardsList>(DailyBonus::DailyBonusInstaller::RewardsList());
    std::shared_ptr<DailyBonus::Progress> Progress = std::make_shared<DailyBonus::Progress>(
        Scheduler, DailyBonus::RewardsRepeatMode::RepeatLast, DailyBonus::DaysMissingMode::Ignore, 14);
    DailyBonusItemsSet Items{Progress, Rewards};
    // 13 is the index of the last of the 14 steps, the cell whose caption carries "and onward".
    DailyBonusDayFormatter Days{Texts.Localization, 13};

    // GetItem is dereferenced without a check, which holds while the reward list has at least 14
    // entries.
    std::vector<Status> Statuses() const {
        std::vector<Status> statuses;
        for (std::uint32_t day = 0; day < 14; ++day) {
            statuses.push_back(Items.GetItem(day)->GetStatus());
        }
        return statuses;
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (std::uint32_t day = 0; day < 14; ++day) {
            captions.push_back(Days.Print(*Items.GetItem(day)));
        }
        return captions;
    }
};

// Short names keep a row of 14 statuses on one line, so that the expected ladder can be read cell
// by cell.
constexpr Status I = Status::Idle;
constexpr Status N = Status::Next;
constexpr Status A = Status::Active;
constexpr Status AP = Status::ActivePassed;
constexpr Status P = Status::Passed;

TEST(DailyBonusCellsTest, ARewardDueOnStepThreeAndAfterCollectingIt) {
    Ladder ladder;
    // Reset(2) puts the ladder on index 2, the third cell. 25 hours later its reward is due: cells
    // 0 and 1 are passed, 2 is active and 3 is next.
    ladder.Progress->Reset(2);
    ladder.Clock->Advance(25h);
    EXPECT_EQ(ladder.Statuses(), (std::vector<Status>{P, P, A, N, I, I, I, I, I, I, I, I, I, I}));
    // Captions count from 1 and indices from 0, so index 1 reads "Day 2" and index 4 reads "Day
    // 5".
    EXPECT_EQ(ladder.Captions()[1], "Day 2");
    EXPECT_EQ(ladder.Captions()[2], "Today");
    EXPECT_EQ(ladder.Captions()[3], "Tomorrow");
    EXPECT_EQ(ladder.Captions()[4], "Day 5");

    // Collecting moves the current index on to 3, yet the cells keep their meaning: 2 is found as
    // the previous step and 3 as the current one with nothing due, which also gives Next.
    ladder.Take();
    EXPECT_EQ(ladder.Statuses(), (std::vector<Status>{P, P, AP, N, I, I, I, I, I, I, I, I, I, I}));
    EXPECT_EQ(ladder.Captions()[2], "Today");
    EXPECT_EQ(ladder.Captions()[3], "Tomorrow");
}

TEST(DailyBonusCellsTest, TheLastCellStaysTheDayOfTheRepeatedStar) {
    Ladder ladder;
    // 20 lies past the 14 steps. RepeatLast holds the reward index on 13, so the last cell is the
    // active one and cell 12 is passed.
    ladder.Progress->Reset(20);
    ladder.Clock->Advance(25h);
    EXPECT_EQ(ladder.Statuses().back(), A);
    EXPECT_EQ(ladder.Statuses()[12], P);
    ladder.Take();
    EXPECT_EQ(ladder.Statuses().back(), AP);
    // rfind with position 0 matches only at the very start, so a result of 0 means that the
    // caption begins with "Today".
    EXPECT_EQ(ladder.Captions().back().rfind("Today", 0), 0u) << ladder.Captions().back();
    EXPECT_NE(ladder.Captions().back().find("and onward"), std::string::npos) << ladder.Captions().back();
}

TEST(DailyBonusCellsTest, TheLastCellIsAlwaysWrapped) {
    Ladder ladder;
    // Nothing is due on the fresh ladder and the last step is far off, so the caption shows the
    // plain day number together with the addition.
    const std::string last = ladder.Captions().back();
    EXPECT_EQ(last.rfind("Day 14", 0), 0u) << last;
    EXPECT_NE(last.find("and onward"), std::string::npos) << last;
    EXPECT_EQ(ladder.Items.GetItem(14), nullptr);
}

struct IconCase {
    std::uint32_t Coins;
    const char* Sprite;
};

class DailyBonusCoinsIconTest : public ::testing::TestWithParam<IconCase> {};

TEST_P(DailyBonusCoinsIconTest, TheHeapGrowsWithTheAmount) {
    const auto atlas = DailyBonusViewInstaller::CreateIconAtlas();
    EXPECT_EQ(atlas->GetSpritePath(RewardSystem::CoinsReward(GetParam().Coins)),
              std::optional<std::string>(std::string("DailyBonusIcons/") + GetParam().Sprite));
}

INSTANTIATE_TEST_SUITE_P(DailyBonus, DailyBonusCoinsIconTest,
                         ::testing::Values(IconCase{5000, "Coins1"}, IconCase{9999, "Coins1"},
                                           IconCase{10000, "Coins2"}, IconCase{50000, "Coins2"},
                                           IconCase{250000, "Coins3"}, IconCase{500000, "Coins4"},
                                           IconCase{1000000, "Coins5"}));

TEST(DailyBonusIconTest, EveryStepOfTheLadderHasItsIcon) {
    const auto atlas = DailyBonusViewInstaller::CreateIconAtlas();
    std::vector<std::string> sprites;
    for (const auto& reward : DailyBonus::DailyBonusInstaller::RewardsList()) {
        // A reward that no atlas knows turns into "none", so a missing icon shows up in the
        // comparison at its own step.
        sprites.push_back(atlas->GetSpritePath(*reward).value_or("none"));
    }
    const std::string p = "DailyBonusIcons/";
    // The names stand in step order, so reordering the reward list or changing an amount across a
    // sprite bound means changing this list too.
    EXPECT_EQ(sprites, (std::vector<std::string>{p + "Coins1", p + "Coins2", p + "Business", p + "Welfare100",
                                                 p + "Coins2", p + "Stars1", p + "Coins3", p + "Income",
                                                 p + "Coins3", p + "Coins4", p + "Coins5", p + "Business",
                                                 p + "LifeTime1", p + "Stars1"}));
}

TEST(DailyBonusButtonTextTest, CountsDownThenCollectsAndKeepsTheLastTimeOffline) {
    Ladder ladder;
    auto bonus = std::make_shared<TimedBonusSystem::DailyBonus>(ladder.Progress);
    TimedBonusSystem::DailyBonusTextFormatter text(bonus, ladder.Texts.Localization,
                                                   "(GUI/DailyBonusIn):\n{0:hh\\:mm\\:ss}", "GUI/Collect");
    // 24 hours less 90 minutes leaves 22:30:00.
    ladder.Clock->Advance(90min);
    EXPECT_EQ(text.Print(), "Daily bonus in:\n22:30:00");
    // While the time is unavailable the clock still moves on an hour, but the text keeps the last
    // known countdown instead of 21:30:00.
    ladder.Clock->SetAvailable(false);
    ladder.Clock->Advance(1h);
    EXPECT_EQ(text.Print(), "Daily bonus in:\n22:30:00");
    ladder.Clock->SetAvailable(true);
    // In all 1.5 + 1 + 23 = 25.5 hours have passed, more than the 24 of the countdown, so the
    // reward is due.
    ladder.Clock->Advance(23h);
    EXPECT_EQ(text.Print(), "Collect");
}

// The button is printed again on every update post; a change of language must still show.
TEST(DailyBonusButtonTextTest, TheSameCountdownFollowsAChangeOfTexts) {
    Ladder ladder;
    auto bonus = std::make_shared<TimedBonusSystem::DailyBonus>(ladder.Progress);
    TimedBonusSystem::DailyBonusTextFormatter text(bonus, ladder.Texts.Localization,
                                                   "(GUI/DailyBonusIn):\n{0:hh\\:mm\\:ss}", "GUI/Collect");
    ladder.Clock->Advance(90min);
    EXPECT_EQ(text.Print(), "Daily bonus in:\n22:30:00");
    // With the time unavailable the countdown stays at 22:30:00, so the text entry is the one
    // thing that changes before the last print. Reusing the printed string just because the time
    // is the same would fail here.
    ladder.Clock->SetAvailable(false);
    EXPECT_EQ(text.Print(), "Daily bonus in:\n22:30:00");
    ladder.Texts.Localization->GetTable()->Set("GUI/DailyBonusIn", "Bonus diario en");
    EXPECT_EQ(text.Print(), "Bonus diario en:\n22:30:00");
}

}  // namespace
}  // namespace DailyBonusView
