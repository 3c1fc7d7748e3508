/*
 * Checks on which day and in which order the schedule hands out its items. ScheduleRun plays the
 * day loop: it moves a date forward one day at a time, drains NextDate, then runs the takes and
 * drops registered for that day, and the tests compare the collected reports. The parameterized
 * cases fill the schedule on a chosen save day, as a rebuild does, and the final test calls the
 * schedule directly.
 */
#include "core/experience/ExperienceReportSchedule.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/loop/GameDates.h"

namespace GameCore {
namespace {

// The result of FromYmd is dereferenced unchecked, so pass only dates that exist.
GameDate D(int y, int m, int d) {
    return *GameDates::FromYmd(y, m, d);
}

std::string Text(GameDate date) {
    return std::to_string(GameDates::Month(date)) + "/" + std::to_string(GameDates::Day(date));
}

// Drives the schedule day by day as the experience component does. Actions of a day run after
// that day's reports, as the player's taps do.
class ScheduleRun {
public:
    explicit ScheduleRun(GameDate today) : m_Today(today) { Schedule.Clear(today); }

    // Actions of one date run in the order they were registered. The date must lie after the start
    // day, because RunTo steps forward before it looks for actions.
    void On(GameDate date, std::function<void(ExperienceReportSchedule&, GameDate)> action) {
        m_Actions[date].push_back(std::move(action));
    }

    // "month/day name" for every report up to and including the last day.
    std::vector<std::string> RunTo(GameDate last) {
        std::vector<std::string> reports;
        while (m_Today < last) {
            m_Today = GameDates::AddDays(m_Today, 1);
            std::string name;
            // Each true hands over a single name, so the call is repeated until the day has
            // nothing left to give.
            while (Schedule.NextDate(m_Today, name)) {
                reports.push_back(Text(m_Today) + " " + name);
            }
            // Looking up a day without actions adds an empty list for it, and the loop then runs
            // zero times.
            for (const auto& action : m_Actions[m_Today]) {
                action(Schedule, m_Today);
            }
        }
        return reports;
    }

    ExperienceReportSchedule Schedule;

private:
    GameDate m_Today;
    std::map<GameDate, std::vector<std::function<void(ExperienceReportSchedule&, GameDate)>>> m_Actions;
};

auto Take(std::string name) {
    // The name is captured by value because the action runs later, inside RunTo, when the argument
    // is gone.
    return [name](ExperienceReportSchedule& schedule, GameDate today) { schedule.Add(name, today); };
}

auto Drop(std::string name) {
    return [name](ExperienceReportSchedule& schedule, GameDate) { schedule.Remove(name); };
}

TEST(ExperienceReportScheduleTest, AnItemGainsAMonthOnItsDayFromTheNextMonthOn) {
    ScheduleRun run(D(2023, 3, 1));
    run.On(D(2023, 3, 10), Take("Job1.1"));
    EXPECT_EQ(run.RunTo(D(2023, 6, 30)),
              (std::vector<std::string>{"4/10 Job1.1", "5/10 Job1.1", "6/10 Job1.1"}));
}

TEST(ExperienceReportScheduleTest, ADayTheMonthLacksIsReportedOnTheNextFirst) {
    // 31 January: February and April have no 31st, so their months come on 1 March and 1 May.
    ScheduleRun run(D(2023, 1, 1));
    run.On(D(2023, 1, 31), Take("Food1"));
    run.On(D(2023, 1, 31), Take("Job1.1"));
    // Clothes1 is due on the 1st, the same day on which the leftovers of the 31st arrive. On 1
    // March the two February leftovers come before it, although its own day is the lowest.
    run.On(D(2023, 2, 1), Take("Clothes1"));
    EXPECT_EQ(run.RunTo(D(2023, 5, 31)),
              (std::vector<std::string>{"3/1 Food1", "3/1 Job1.1", "3/1 Clothes1", "3/31 Food1",
                                        "3/31 Job1.1", "4/1 Clothes1", "5/1 Food1", "5/1 Job1.1",
                                        "5/1 Clothes1", "5/31 Food1", "5/31 Job1.1"}));
}

TEST(ExperienceReportScheduleTest, SameDayItemsOfDifferentMonthsComeInScheduleOrderEachOnce) {
    ScheduleRun run(D(2023, 1, 1));
    run.On(D(2023, 1, 15), Take("A"));
    run.On(D(2023, 2, 15), Take("B"));
    run.On(D(2023, 2, 15), Take("C"));
    // A is alone on 15 February because B and C are only taken that day, after the reports; their
    // first month comes on 15 March.
    EXPECT_EQ(run.RunTo(D(2023, 3, 31)), (std::vector<std::string>{"2/15 A", "3/15 A", "3/15 B", "3/15 C"}));
}

TEST(ExperienceReportScheduleTest, ADroppedItemLeavesAndIsScheduledAgainFromItsNewDate) {
    ScheduleRun run(D(2023, 1, 1));
    run.On(D(2023, 1, 10), Take("A"));
    run.On(D(2023, 1, 12), Take("B"));
    run.On(D(2023, 2, 3), Drop("A"));
    run.On(D(2023, 2, 20), Take("A"));
    // A is dropped on 3 February, before its first month on the 10th, and taken again on the 20th,
    // so it first gains on 20 March. B keeps the 12th throughout.
    EXPECT_EQ(run.RunTo(D(2023, 3, 31)), (std::vector<std::string>{"2/12 B", "3/12 B", "3/20 A"}));
    EXPECT_TRUE(run.Schedule.Contains("A"));
    run.Schedule.Remove("A");
    EXPECT_FALSE(run.Schedule.Contains("A"));
}

TEST(ExperienceReportScheduleTest, DroppingAReportedItemKeepsTheRestOfTheMonth) {
    // A and B are passed on the 12th; dropping A must not give B or C a second time, nor skip C.
    ScheduleRun run(D(2023, 1, 1));
    run.On(D(2023, 1, 5), Take("A"));
    run.On(D(2023, 1, 10), Take("B"));
    run.On(D(2023, 1, 20), Take("C"));
    run.On(D(2023, 2, 12), Drop("A"));
    run.On(D(2023, 2, 12), Take("D"));
    EXPECT_EQ(run.RunTo(D(2023, 3, 15)),
              (std::vector<std::string>{"2/5 A", "2/10 B", "2/20 C", "3/10 B", "3/12 D"}));
}

// After a load the schedule is rebuilt on the save day, whose reports ran before the save.
struct RebuildCase {
    const char* Title;
    int SaveDay;
    std::vector<std::pair<const char*, GameDate>> Held;
    std::vector<std::string> Reports;  // from the day after the save to 30 April
};

void PrintTo(const RebuildCase& c, std::ostream* out) {
    *out << c.Title;
}

// Each case starts on its save day and adds the held items straight to the schedule, with
// activation dates in that month or earlier.
class ExperienceReportScheduleRebuildTest : public testing::TestWithParam<RebuildCase> {};

TEST_P(ExperienceReportScheduleRebuildTest, ItemsDueByTheSaveDayWaitForTheNextMonth) {
    const RebuildCase& c = GetParam();
    ScheduleRun run(D(2023, 3, c.SaveDay));
    for (const auto& [name, date] : c.Held) {
        run.Schedule.Add(name, date);
    }
    EXPECT_EQ(run.RunTo(D(2023, 4, 30)), c.Reports);
}

// In the first case the save day is the 20th: the 25th is still ahead and is reported in March,
// while the 5th and the 20th itself count as done and wait for April.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExperienceReportScheduleRebuildTest,
    testing::Values(
        RebuildCase{"EarlierLaterAndSameDay",
                    20,
                    {{"Late", D(2022, 5, 25)}, {"Early", D(2022, 5, 5)}, {"Same", D(2022, 11, 20)}},
                    {"3/25 Late", "4/5 Early", "4/20 Same", "4/25 Late"}},
        RebuildCase{"UnknownDateIsDayOneLongAgo", 20, {{"Old", MinGameDate}}, {"4/1 Old"}},
        RebuildCase{"TakenInTheSaveMonth", 20, {{"New", D(2023, 3, 2)}}, {"4/2 New"}},
        RebuildCase{"SavedOnTheFirst",
                    1,
                    {{"First", D(2022, 1, 1)}, {"Second", D(2022, 1, 2)}},
                    {"3/2 Second", "4/1 First", "4/2 Second"}}),
    [](const testing::TestParamInfo<RebuildCase>& info) { return std::string(info.param.Title); });

TEST(ExperienceReportScheduleTest, AnEmptyScheduleFollowsTheDate) {
    ExperienceReportSchedule schedule;
    std::string name = "x";
    // No Clear has been called here. This call carries the empty schedule on to May 2023, so the
    // item added next is not taken in a later month than the one being reported.
    EXPECT_FALSE(schedule.NextDate(D(2023, 5, 7), name));
    EXPECT_EQ(name, "");
    // The first item taken afterwards counts from that month.
    schedule.Add("A", D(2023, 5, 7));
    EXPECT_FALSE(schedule.NextDate(D(2023, 5, 8), name));
    EXPECT_FALSE(schedule.NextDate(D(2023, 6, 6), name));
    EXPECT_TRUE(schedule.NextDate(D(2023, 6, 7), name));
    EXPECT_EQ(name, "A");
    EXPECT_FALSE(schedule.NextDate(D(2023, 6, 7), name));
}

}  // namespace
}  // namespace GameCore
