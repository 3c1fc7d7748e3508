/*
 * Checks when the job trigger opens the rating prompt, using a real queue and dialog managers over
 * a fake presenter and a factory that records the names it opens. Each case sets the job and the
 * months already spent in it, then compares the recorded names with the expected list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/items/IItem.h"
#include "core/items/testing/FakeCoreParts.h"
#include "rewards/bonuses/rateus/RateUsInstaller.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/dialogs/testing/DialogFakes.h"
#include "shell/tasks/TasksQueue.h"

namespace DialogPanel::RateUs {
namespace {

// The smallest item the trigger can read: a name of the test's choice in the fixed category "Job".
class Job final : public GameCore::IItem {
public:
    explicit Job(std::string name) : m_Name(std::move(name)) {}
    const std::string& Name() const override { return m_Name; }
    const std::string& Category() const override { return m_Category; }

private:
    std::string m_Name;
    std::string m_Category = "Job";
};

// One row of the table: the job taken, the months recorded beforehand and whether the prompt
// should open.
struct Case {
    const char* Job;
    std::uint32_t MonthsInIt;
    bool Queued;
};

class RateUsTriggerTest : public ::testing::TestWithParam<Case> {};

TEST_P(RateUsTriggerTest, QueuesThePromptOnlyForItsJobBeforeAMonthInIt) {
    auto factory = std::make_shared<GameView::Testing::DialogNames>();
    auto queue = std::make_shared<GameTasks::TasksQueue>();
    auto dialogs = std::make_shared<GameTasks::TaskDialogManager>(
        std::make_shared<GameView::DialogManager>(std::make_shared<GameView::Testing::IdlePresenter>(),
                                                  factory),
        queue);
    auto experience = std::make_shared<GameCore::Testing::FakeExperience>();
    // With zero months nothing is reported, so the job is unknown to the experience, as for a
    // character who never held it.
    if (GetParam().MonthsInIt > 0) {
        experience->ReportItem(GetParam().Job, GetParam().MonthsInIt);
    }
    RateUsInstaller::RateUsTriggerItemsProcessor trigger(dialogs, experience);
    EXPECT_EQ(trigger.Category(), "Job");

    trigger.Activate(std::make_shared<Job>(GetParam().Job));
    // These two run in every case, so a prompt opened by either would add a name to the list and
    // fail the comparison.
    trigger.Deactivate(std::make_shared<Job>(GetParam().Job));
    trigger.Restore(std::make_shared<Job>(GetParam().Job));
    // The queue is free, so the queued dialog opens at once.
    EXPECT_EQ(factory->Opened,
              GetParam().Queued ? std::vector<std::string>{"RateUs"} : std::vector<std::string>{});
}

// The second case differs from the first only in the months and the third only in the job name, so
// each condition is tested alone.
INSTANTIATE_TEST_SUITE_P(RateUs, RateUsTriggerTest,
                         ::testing::Values(Case{"AdditionalJob1.3", 0, true},
                                           Case{"AdditionalJob1.3", 1, false},
                                           Case{"AdditionalJob1.2", 0, false}));

}  // namespace
}  // namespace DialogPanel::RateUs
