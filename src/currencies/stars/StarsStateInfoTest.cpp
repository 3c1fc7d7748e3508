/*
 * Checks GetState against a table of career situations. Each row builds its own star info, best
 * job and experience, so no row affects another; only the job library is shared. The objects are
 * wired by hand, without a container or a save.
 */
#include "currencies/stars/StarsStateInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/JobLibrary.h"
#include "core/experience/Experience.h"

namespace MetaIntegration {
namespace {

using Meta::ItemStarState;

// experience is what this job asks for: the name of the job to earn months in, then how many.
CoreItems::JobItemPtr Job(std::string name, std::uint32_t stars, CoreItems::Requirement experience = {}) {
    CoreItems::JobItem job;
    job.Name = std::move(name);
    job.Level = 1;
    job.Stars = stars;
    job.Experience = std::move(experience);
    return std::make_shared<const CoreItems::JobItem>(std::move(job));
}

// One situation in a life, the item asked about and the state expected for it.
struct StateCase {
    const char* Name;
    // The best job of this life; empty for none.
    std::string Best;
    // Months in Job2, which Job3 asks 4 of.
    std::uint32_t MonthsInJob2;
    std::string Item;
    // Its star was collected in this life.
    bool Collected;
    ItemStarState Expected;
};

// A career of four: Job2, Job3 and the last job Job4 have a star; "Car1" has stars but no place in
// the career.
TEST(StarsStateInfoTest, AStarIsAvailableBelowTheBestJobAndAtItOnceTheNextJobsMonthsAreEarned) {
    // The rows with 3 and 4 months show that the limit is inclusive. In the row above the best
    // job, Job3 stays Idle although its own 4 months in Job2 are earned, because Job2 is still the
    // best job.
    const StateCase cases[] = {
        {"no job yet", "", 0, "Job2", false, ItemStarState::Idle},
        {"below the best job", "Job3", 0, "Job2", false, ItemStarState::Available},
        {"the best job, the next job's months not earned", "Job2", 3, "Job2", false, ItemStarState::Idle},
        {"the best job, the next job's months earned", "Job2", 4, "Job2", false, ItemStarState::Available},
        {"above the best job", "Job2", 4, "Job3", false, ItemStarState::Idle},
        {"the last job as the best job", "Job4", 0, "Job4", false, ItemStarState::Available},
        {"the last job above the best job", "Job3", 9, "Job4", false, ItemStarState::Idle},
        {"a job without a star", "Job4", 0, "Job1", false, ItemStarState::Idle},
        {"collected in this life", "Job4", 0, "Job3", true, ItemStarState::Activated},
        {"an item outside the career", "Job4", 0, "Car1", false, ItemStarState::Idle},
        {"an unknown item", "Job4", 0, "Nothing", false, ItemStarState::Idle},
    };
    // The list order is the career order, and each requirement names the job before it. A job's
    // star therefore depends on the entry after its own: Job3's 4 months in Job2 decide when
    // Job2's star opens.
    const auto library = std::make_shared<CoreItems::JobLibrary>(
        std::vector<CoreItems::JobItemPtr>{Job("Job1", 0), Job("Job2", 1, {"Job1", 2}),
                                           Job("Job3", 1, {"Job2", 4}), Job("Job4", 1, {"Job3", 6})},
        std::vector<std::string>{"Level1"});
    for (const StateCase& c : cases) {
        auto info = std::make_shared<StarsItemsInfo>(std::make_shared<ProjectUtils::GameState>(), 2);
        // No installer runs here, so the counts are set by hand. Job1 is left out and reads as 0,
        // which ends its row at the first check in GetState.
        for (const char* job : {"Job2", "Job3", "Job4"}) {
            info->SetStarsCount(job, 1);
        }
        // With a count of 3, Car1 gets past the check for stars and is stopped by its missing
        // place in the library.
        info->SetStarsCount("Car1", 3);
        if (c.Collected) {
            info->MarkAsActivated(c.Item);
        }
        auto bestJob = std::make_shared<GameCore::BestJobInfo>(library);
        // Without a report the best job stays in its initial state, which is the life with no job
        // yet.
        if (!c.Best.empty()) {
            bestJob->ReportNewJob(c.Best);
        }
        auto experience = std::make_shared<GameCore::Experience>();
        // Only Job2 ever gets months, so the row with Job4 as the best job passes without any
        // earned in Job4.
        experience->ReportItem("Job2", c.MonthsInJob2);
        const StarsStateInfo state(info, library, bestJob, experience);

        EXPECT_EQ(state.GetState(c.Item), c.Expected) << c.Name;
    }
}

}  // namespace
}  // namespace MetaIntegration
