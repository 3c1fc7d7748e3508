/*
 * Checks the path from modifier CSV text to edited jobs: reading rows, changing one job, and
 * applying a table to a list. Most tests go through the Modify helper, which runs all three steps
 * on a small base table and returns the new list. Expected requirement entries are compared as
 * ordered vectors, so these tests fix the position of an entry as well as its value.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/jobs/JobItemModificator.h"
#include "core/catalogue/jobs/JobItemsModifiersReader.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"
#include "platform/testing/LogCapture.h"

namespace CoreItems {
namespace {

using ProjectUtils::BigNumber;

std::shared_ptr<const ProjectUtils::CSVTable> Table(std::string text) {
    return std::make_shared<const ProjectUtils::CSVTable>(std::move(text), ',');
}

// Job2.1 asks for 3 months in Job1.1 and Happiness 20; Job3.2 for 4 months in Job3.1.
JobItems BaseJobs() {
    return std::make_shared<const std::vector<JobItemPtr>>(
        JobItemsReader(Table("Name,Section,Level,Income,Investment,Stars,Experience,Happiness\n"
                             "Job1.1,Main,1,100,,,,\n"
                             "Job2.1,Main,2,200,50,1,3,20\n"
                             "Job3.1,Main,3,300,,,0,0\n"
                             "Job3.2,Main,3,400,70,,4,\n"))
            .Read());
}

// Returns null for an unknown name. The tests use the result unchecked, so they have to ask for
// jobs in BaseJobs.
JobItemPtr Find(const JobItems& jobs, std::string_view name) {
    for (const JobItemPtr& job : *jobs) {
        if (job->Name == name) {
            return job;
        }
    }
    return nullptr;
}

// Builds the base jobs anew on each call, so results can be compared with another BaseJobs list by
// value but not by pointer.
JobItems Modify(const std::string& table) {
    return JobItemsModifiersTable(JobItemsModifiersReader(Table(table)).Read()).Modify(BaseJobs());
}

TEST(JobItemsModifiersReaderTest, RowsNeedANameAndSomethingToChange) {
    struct Case {
        const char* Text;
        std::size_t Valid;
        bool AllRead;
    };
    const Case cases[] = {
        {"Name,Income\nJob1.1,900\n", 1, true},
        {"Name,Income\n,900\n", 0, false},
        // Nothing to change without a requirement column.
        {"Name,Income\nJob1.1,\n", 0, false},
        {"Name,Income\nJob1.1,abc\nJob2.1,5\n", 1, false},
        // With a requirement column every named row is an edit (an empty cell removes).
        {"Name,Happiness\nJob1.1,\n", 1, true},
        // Captions of the catalogue readers are not requirement columns.
        {"Name,Section,Level,Duration\nJob1.1,Main,2,3\n", 0, false},
        {"", 0, true},
    };
    // The result and the size are checked apart, because one bad row makes the result false while
    // good rows are still delivered: "abc" is dropped and Job2.1 is kept.
    for (const Case& c : cases) {
        std::vector<JobItemModificator> list;
        EXPECT_EQ(JobItemsModifiersReader(Table(c.Text)).Read(list), c.AllRead) << c.Text;
        EXPECT_EQ(list.size(), c.Valid) << c.Text;
    }
}

TEST(JobItemsModifiersReaderTest, ReadsEveryFieldAndRequirementsInHeaderOrder) {
    const auto list = JobItemsModifiersReader(
                          Table("Name,Stars,Investment,Income,Experience,Food,Age\nJob2.1,2,10,20,5,3,\n"))
                          .Read();
    ASSERT_EQ(list.size(), 1u);
    const JobItemModificator& m = list[0];
    EXPECT_EQ(m.ItemName, "Job2.1");
    EXPECT_EQ(m.Stars, 2u);
    EXPECT_EQ(m.OneTimePayment, BigNumber(10));
    EXPECT_EQ(m.IncomePerMonth, BigNumber(20));
    EXPECT_EQ(m.Experience, 5u);
    // The empty Age cell is present with value 0 and not left out, because it is an order to
    // remove that entry.
    EXPECT_EQ(m.Requirements, (std::vector<Requirement>{{"Food", 3}, {"Age", 0}}));
}

TEST(JobItemModificatorTest, OnlyTheIncomeChangesWhenOnlyTheIncomeIsGiven) {
    // A separately built list serves as the reference for the fields that must stay the same.
    const JobItems base = BaseJobs();
    const JobItems jobs = Modify("Name,Income\nJob3.2,900\n");
    const JobItemPtr job = Find(jobs, "Job3.2");
    const JobItemPtr old = Find(base, "Job3.2");
    EXPECT_EQ(job->IncomePerMonth, BigNumber(900));
    EXPECT_EQ(job->OneTimePayment, old->OneTimePayment);
    EXPECT_EQ(job->Stars, old->Stars);
    EXPECT_EQ(job->Experience, old->Experience);
    EXPECT_EQ(job->Requirements, old->Requirements);
    EXPECT_EQ(job->Section, "Main");
    EXPECT_EQ(job->Level, 3u);
    // An edit replaces a job in its place, so size and order match the base list.
    ASSERT_EQ(jobs->size(), base->size());
    for (std::size_t i = 0; i < jobs->size(); ++i) {
        EXPECT_EQ((*jobs)[i]->Name, (*base)[i]->Name);
    }
}

TEST(JobItemModificatorTest, RequirementColumnsSetAddOrRemoveEntries) {
    struct Case {
        const char* Table;
        const char* Job;
        std::vector<Requirement> Expected;
    };
    // A changed entry keeps its place and a new one goes to the end: Job2.1 starts with Happiness
    // 20, then Job1.1 3, and setting Happiness to 40 leaves it first, while Job3.2 gets it after
    // Job3.1 4.
    const Case cases[] = {
        // An empty cell removes the entry.
        {"Name,Happiness\nJob2.1,\n", "Job2.1", {{"Job1.1", 3}}},
        {"Name,Happiness\nJob2.1,40\n", "Job2.1", {{"Happiness", 40}, {"Job1.1", 3}}},
        {"Name,Happiness\nJob3.2,40\n", "Job3.2", {{"Job3.1", 4}, {"Happiness", 40}}},
        // Removing an entry the job lacks changes nothing.
        {"Name,Food\nJob3.2,\n", "Job3.2", {{"Job3.1", 4}}},
        {"Name,Experience\nJob2.1,6\n", "Job2.1", {{"Happiness", 20}, {"Job1.1", 6}}},
        {"Name,Experience\nJob2.1,0\n", "Job2.1", {{"Happiness", 20}}},
        // The first job has no previous job: experience edits do nothing there.
        {"Name,Experience\nJob1.1,5\n", "Job1.1", {}},
        // Job3.1 asked for no months: the new months are added.
        {"Name,Experience\nJob3.1,2\n", "Job3.1", {{"Job2.1", 2}}},
    };
    for (const Case& c : cases) {
        const JobItemPtr job = Find(Modify(c.Table), c.Job);
        EXPECT_EQ(job->Requirements.Entries(), c.Expected) << c.Table;
    }
}

TEST(JobItemModificatorTest, ExperienceMonthsFollowTheEdit) {
    // Unlike the requirement entry, which 0 months remove, the Experience field keeps the previous
    // job's name with the value 0.
    EXPECT_EQ(Find(Modify("Name,Experience\nJob2.1,0\n"), "Job2.1")->Experience, (Requirement{"Job1.1", 0}));
    // Job1.1 has no previous job, so the 5 months are dropped and the field stays empty.
    EXPECT_EQ(Find(Modify("Name,Experience\nJob1.1,5\n"), "Job1.1")->Experience, (Requirement{"", 0}));
    // A 0 in Stars or Investment is a real value and replaces 1 and 50. The table has no
    // Experience column, so the 3 months remain.
    const JobItemPtr job = Find(Modify("Name,Stars,Investment\nJob2.1,0,0\n"), "Job2.1");
    EXPECT_EQ(job->Stars, 0u);
    EXPECT_EQ(job->OneTimePayment, BigNumber(0));
    EXPECT_EQ(job->Experience, (Requirement{"Job1.1", 3}));
}

TEST(JobItemsModifiersTableTest, AnEmptyTableHandsBackTheSameListAndAnyOtherANewOne) {
    const JobItems base = BaseJobs();
    // Pointer equality is meant here: the manager relies on it to tell that nothing was changed.
    EXPECT_EQ(JobItemsModifiersTable({}).Modify(base), base);
    EXPECT_EQ(JobItemsModifiersTable(JobItemsModifiersReader(Table("")).Read()).Modify(base), base);

    const JobItems unknown =
        JobItemsModifiersTable(JobItemsModifiersReader(Table("Name,Income\nJob9.9,1\n")).Read()).Modify(base);
    // A table with any row builds a new list even when no job matches, so the manager would treat
    // this one as a change.
    EXPECT_NE(unknown, base);
    EXPECT_EQ(*unknown, *base);  // the same records: nothing named was there
}

// Both rows are valid to the reader; the repetition is settled when the table is built, with one
// warning for the one repeated row.
TEST(JobItemsModifiersTableTest, ARepeatedNameKeepsTheLaterRow) {
    platform::testing::LogCapture log;
    const JobItems jobs = Modify("Name,Income\nJob2.1,1\nJob2.1,2\n");
    EXPECT_EQ(Find(jobs, "Job2.1")->IncomePerMonth, BigNumber(2));
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
}

}  // namespace
}  // namespace CoreItems
