/*
 * Checks that a marker on an open screen lights up on the very day the held job's experience
 * reaches what the next job asks for. The test sets the experience one short, opens the job list
 * with its badge dark, then drives the ticker day by day. It reads the badge without reopening the
 * screen, so the update has to reach a cell that is already showing.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "core/experience/Experience.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/loop/Calendar.h"
#include "core/loop/SettingsReader.h"
#include "core/loop/Ticker.h"
#include "core/queries/NextJobDetector.h"
#include "engine/GameObject.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"

namespace ProjectUtils {
namespace {

using Testing::PlayerDriver;

// A month of a held job posts only to the screens that read experience; the markers do.
class ExperiencePostFlowTest : public Testing::NewLifeTest {};

TEST_F(ExperiencePostFlowTest, TheMonthThatMeetsTheNextJobsExperienceMarksItsCellThatDay) {
    const auto ticker = Resolve<GameView::Ticker>();
    const auto calendar = Resolve<GameCore::Calendar>();
    const auto nextDay = [&] { ticker->Update(GameView::SettingsReader::GameDayDurationInSeconds); };
    // Mid-month, so that the job's months end away from the first of a month and its own post.
    while (calendar->GetCurrentDate().day() != std::chrono::day(10)) {
        nextDay();
    }
    Resolve<GameCore::IItemsNameProcessor>()->Activate("Job1.1");
    const auto job = Resolve<GameCore::NextJobDetector>()->GetNextJob();
    ASSERT_NE(job, nullptr);
    const std::string held = job->Experience.Name;
    const std::uint32_t needed = job->Experience.Value;
    // Also guards the subtraction below: with zero, needed - 1 would wrap round to 4294967295.
    ASSERT_GT(needed, 0u) << job->Name << " asks for no experience";
    const auto experience = Resolve<GameCore::Experience>();
    experience->ResetItem(held, needed - 1);
    Resolve<UpdateDispatcher>()->Post();

    PlayerDriver player(*Game);
    ASSERT_TRUE(player.OpenLayer("Job"));
    engine::GameObject* cell = player.ShowCell(job->Name);
    ASSERT_NE(cell, nullptr);
    engine::GameObject* badge = cell->Find("Marker/Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_FALSE(badge->IsActiveInHierarchy()) << "a month short";

    // Stops on the day the value is reached, so the badge is judged before another day can refresh
    // it. The cap of 62 days spans two months of 31 and ends the loop if no experience comes.
    for (int day = 0; day < 62 && experience->GetPeriods(held) < needed; ++day) {
        nextDay();
    }
    ASSERT_EQ(experience->GetPeriods(held), needed);
    // Rules out the first of a month, whose own post could light the badge instead.
    ASSERT_FALSE(calendar->IsBeginningOfMonth());
    EXPECT_TRUE(badge->IsActiveInHierarchy()) << "the day's experience post reached the marker";
}

}  // namespace
}  // namespace ProjectUtils
