/*
 * Checks the detector against a small real catalogue, factory and inventory. Parameterised cases
 * cover fixed sets of held jobs, while single tests cover no job, the last job and a replaced
 * table. The final test changes the inventory and table between questions, to prove that the
 * remembered current job is never served stale.
 */
#include "core/queries/NextJobDetector.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/items/IInventoryItem.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsFactory.h"
#include "core/items/testing/FakeCoreParts.h"

namespace GameCore {
namespace {

// Job table rows: Job1.1, AdditionalJob1.1, Job2.1, Job3.1, AdditionalJob3.1.
class NextJobDetectorTest : public ::testing::Test {
protected:
    void Hold(const std::string& name) {
        m_Inventory->AddItem(std::dynamic_pointer_cast<const IInventoryItem>(m_Factory->Create(name)));
    }
    // Turns a null job into a visible marker, so a missing job can be compared and printed like a
    // name.
    static std::string NameOf(const CoreItems::JobItemPtr& job) { return job ? job->Name : "<none>"; }

    // The declaration order matters: the factory and the detector are initialised from the
    // catalogue and the inventory above them.
    Testing::SmallCatalogue m_Catalogue;
    std::shared_ptr<ItemsFactory> m_Factory =
        ItemsFactory::CreateDefault(m_Catalogue.Inventory, m_Catalogue.Jobs, m_Catalogue.Education);
    std::shared_ptr<Inventory> m_Inventory = std::make_shared<Inventory>();
    NextJobDetector m_Detector{m_Catalogue.Jobs, m_Inventory};
};

TEST_F(NextJobDetectorTest, WithNoJobTheFirstRowIsNextAndNothingIsBehind) {
    // Holding an item of another category shows that only jobs set the position.
    Hold("Food1");
    EXPECT_EQ(m_Detector.GetCurrentJob(), nullptr);
    EXPECT_EQ(m_Detector.GetCurrentJobName(), "");
    EXPECT_EQ(m_Detector.GetCurrentJobOrder(), NextJobDetector::NotFound);
    EXPECT_EQ(NameOf(m_Detector.GetNextJob()), "Job1.1");
    EXPECT_EQ(m_Detector.GetNextJobOrder(), 0);
    EXPECT_EQ(m_Detector.GetPrevJob(), nullptr);
    EXPECT_EQ(m_Detector.GetPrevMainJob(), nullptr);
    // The last row is of level 3.
    EXPECT_EQ(m_Detector.GetCurrentJobSection(), 2);
    EXPECT_EQ(m_Detector.GetNextJobSection(), 0);
    // There is no previous job, so this too falls back to the last row: level 3 gives section 2.
    EXPECT_EQ(m_Detector.GetPrevJobSection(), 2);
}

// Orders are table rows from 0 and sections are level minus 1. A missing Prev or PrevMain is
// written as the marker from NameOf, but a missing Next as an empty string, because it is compared
// with GetNextJobName.
struct HeldJobsCase {
    std::vector<std::string> Held;
    std::string Current;
    std::string Next;
    int NextOrder;
    std::string Prev;
    std::string PrevMain;
    int CurrentSection;
    int NextSection;
};

// Inherits the fixture, so each case starts with its own empty inventory.
class NextJobDetectorCases : public NextJobDetectorTest,
                             public ::testing::WithParamInterface<HeldJobsCase> {};

TEST_P(NextJobDetectorCases, CurrentIsTheHeldJobFurthestAlongTheTable) {
    const auto& c = GetParam();
    for (const auto& name : c.Held) {
        Hold(name);
    }
    EXPECT_EQ(m_Detector.GetCurrentJobName(), c.Current);
    EXPECT_EQ(NameOf(m_Detector.GetCurrentJob()), c.Current);
    EXPECT_EQ(m_Detector.GetNextJobName(), c.Next);
    EXPECT_EQ(m_Detector.GetNextJobOrder(), c.NextOrder);
    EXPECT_EQ(NameOf(m_Detector.GetPrevJob()), c.Prev);
    EXPECT_EQ(NameOf(m_Detector.GetPrevMainJob()), c.PrevMain);
    EXPECT_EQ(m_Detector.GetCurrentJobSection(), c.CurrentSection);
    EXPECT_EQ(m_Detector.GetNextJobSection(), c.NextSection);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, NextJobDetectorCases,
    ::testing::Values(
        HeldJobsCase{{"Job1.1"}, "Job1.1", "AdditionalJob1.1", 1, "<none>", "<none>", 0, 0},
        // Main and additional of one level: the additional row is the later one.
        HeldJobsCase{
            {"Job1.1", "AdditionalJob1.1"}, "AdditionalJob1.1", "Job2.1", 2, "Job1.1", "Job1.1", 0, 1},
        // The previous row is additional; the nearest main job lies before it.
        HeldJobsCase{{"Job2.1"}, "Job2.1", "Job3.1", 3, "AdditionalJob1.1", "Job1.1", 1, 2},
        // Held in an order other than the table's.
        HeldJobsCase{{"AdditionalJob3.1", "Job3.1"}, "AdditionalJob3.1", "", -1, "Job3.1", "Job3.1", 2, 2}));

TEST_F(NextJobDetectorTest, HoldingTheLastJobLeavesNoNextJob) {
    Hold("AdditionalJob3.1");
    EXPECT_EQ(m_Detector.GetNextJob(), nullptr);
    EXPECT_EQ(m_Detector.GetNextJobName(), "");
    EXPECT_EQ(m_Detector.GetNextJobOrder(), NextJobDetector::NotFound);
    // The missing next job reads as the last row, which is of level 3, hence section 2.
    EXPECT_EQ(m_Detector.GetNextJobSection(), 2);
}

TEST_F(NextJobDetectorTest, FollowsAJobTableReplacedAsAWhole) {
    Hold("Job2.1");
    auto jobs = std::vector<CoreItems::JobItemPtr>(m_Catalogue.Jobs->begin(), m_Catalogue.Jobs->end());
    // The row is copied and the copy edited, so the change reaches the detector only through
    // SetItems. Job2.1 is row 2, so the next job is row 3, and its new level 7 gives section 6.
    auto changed = std::make_shared<CoreItems::JobItem>(*jobs[3]);
    changed->Level = 7;
    jobs[3] = changed;
    m_Catalogue.Jobs->SetItems(jobs);
    EXPECT_EQ(m_Detector.GetNextJobSection(), 6);
}

// The current job is remembered between questions: every way the inventory or the job table
// changes after a question is seen by the next one.
TEST_F(NextJobDetectorTest, AnswersFollowEveryChangeAfterAQuestion) {
    // The steps run in order on one inventory and table, each starting from what the one before
    // left, so reordering them changes the expected names.
    const struct {
        const char* What;
        std::function<void()> Change;
        const char* Current;
        const char* Next;
    } steps[] = {
        {"nothing held", [] {}, "", "Job1.1"},
        {"a first job", [this] { Hold("Job1.1"); }, "Job1.1", "AdditionalJob1.1"},
        {"a later job beside it", [this] { Hold("Job3.1"); }, "Job3.1", "AdditionalJob3.1"},
        {"an item of another kind", [this] { Hold("Food1"); }, "Job3.1", "AdditionalJob3.1"},
        {"the later job given up", [this] { m_Inventory->RemoveItem("Job3.1"); }, "Job1.1",
         "AdditionalJob1.1"},
        {"the job table replaced, all but the first row dropped",
         [this] {
             std::vector<CoreItems::JobItemPtr> rows(m_Catalogue.Jobs->begin(), m_Catalogue.Jobs->end());
             // Only Job1.1 remains, at row 0. The next row would be 1, which a table of one row
             // does not have, so the next name is empty.
             rows.resize(1);
             m_Catalogue.Jobs->SetItems(rows);
         },
         "Job1.1", ""},
        {"every job given up", [this] { m_Inventory->RemoveItemsInCategory("Job"); }, "", "Job1.1"},
        {"a job, then everything cleared",
         [this] {
             Hold("Job1.1");
             // Asking here makes the detector remember Job1.1, so the questions after Clear must
             // notice the change. Without it, the remembered answer would still be the one from
             // the previous step.
             EXPECT_EQ(m_Detector.GetCurrentJobName(), "Job1.1");
             m_Inventory->Clear();
         },
         "", "Job1.1"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.What);
        step.Change();
        EXPECT_EQ(m_Detector.GetCurrentJobName(), step.Current);
        EXPECT_EQ(m_Detector.GetNextJobName(), step.Next);
        // Nothing has changed since the first question, so this checks the remembered answer
        // rather than a fresh scan.
        EXPECT_EQ(m_Detector.GetCurrentJobName(), step.Current) << "asked again";
    }
}

}  // namespace
}  // namespace GameCore
