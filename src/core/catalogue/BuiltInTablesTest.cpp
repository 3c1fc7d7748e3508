/*
 * Checks the game's own balance tables against what the code counts on. Every test loads them from
 * the data directory through BalanceLoader, so a bad edit to a table fails here. Covered are
 * rejected rows, names that must exist, the money of the first month and the job variants.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/catalogue/EducationItem.h"
#include "core/catalogue/EducationItemsReader.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/jobs/JobItemModificator.h"
#include "core/catalogue/jobs/JobItemsModifiersReader.h"
#include "engine/resources/Resources.h"

namespace CoreItems {
namespace {

using ProjectUtils::BalanceConfigurator;
using ProjectUtils::BalanceLoader;

class BuiltInTablesTest : public testing::Test {
protected:
    // The directory is a macro set at build time; tables are looked up through it as "Balance/"
    // and the name.
    BalanceLoader m_Loader{std::make_shared<engine::Resources>(std::filesystem::path(LIFESIM_DATA_DIR))};
};

TEST_F(BuiltInTablesTest, EveryCatalogueTableLoadsWithoutARejectedRow) {
    std::vector<InventoryItemPtr> inventory;
    std::vector<EducationItemPtr> education;
    std::vector<JobItemPtr> jobs;
    // This form of Read reports a rejected row by returning false, where the list alone would just
    // be shorter.
    EXPECT_TRUE(InventoryItemsReader(m_Loader.LoadCSV(BalanceConfigurator::Inventory)).Read(inventory));
    EXPECT_TRUE(EducationItemsReader(m_Loader.LoadCSV(BalanceConfigurator::Education)).Read(education));
    EXPECT_TRUE(JobItemsReader(m_Loader.LoadCSV(BalanceConfigurator::Job)).Read(jobs));
    // Jobs have only a lower bound, but the education count is exact and must change with its
    // table.
    EXPECT_GE(jobs.size(), 60u);
    EXPECT_EQ(education.size(), 14u);
    ASSERT_FALSE(jobs.empty());
    // Row order ranks the jobs and the last row is the final one, so a row added after Job7.9
    // would change which job ends the career.
    EXPECT_EQ(jobs.back()->Name, "Job7.9");
    EXPECT_EQ(jobs.back()->Level, 7u);
}

TEST_F(BuiltInTablesTest, NamesTheGameRefersToArePresent) {
    const InventoryLibrary inventory(InventoryItemsReader(m_Loader.LoadCSV("Inventory")).Read());
    const EducationLibrary education(EducationItemsReader(m_Loader.LoadCSV("Education")).Read());
    const JobLibrary jobs(JobItemsReader(m_Loader.LoadCSV("Job")).Read(), std::vector<std::string>{});
    for (const char* name :
         {"AdditionalJob1.1", "AdditionalJob1.2", "AdditionalJob1.3", "AdditionalJob1.4", "AdditionalJob2.1",
          "AdditionalJob2.3", "AdditionalJob5.1", "AdditionalJob5.5", "AdditionalJob6.8", "Job1.1", "Job1.6",
          "Job2.5", "Job3.5", "Job4.8", "Job5.8", "Job6.4", "Job7.1", "Job7.4", "Job7.9"}) {
        // The name goes into the message, so a renamed or dropped row can be told from the others
        // in the loop.
        EXPECT_TRUE(jobs.HasItem(name)) << name;
    }
    for (const char* name :
         {"Food4", "Accommodation3", "Clothes9", "Lovers1", "Marital2", "Transport6", "PremiumTransport2"}) {
        EXPECT_TRUE(inventory.HasItem(name)) << name;
    }
    EXPECT_TRUE(education.HasItem("Education3"));
    for (const std::string& category :
         {"Food", "Accommodation", "Marital", "Clothes", "Transport", "Lovers"}) {
        EXPECT_TRUE(inventory.HasCategory(category)) << category;
    }
    EXPECT_EQ(jobs.GetMaxLevel(), 7u);
}

// Takes the first job, food and home rows together, so reordering a table can change what is
// tested.
TEST_F(BuiltInTablesTest, ANewCharacterCanLiveTheFirstMonth) {
    const InventoryLibrary inventory(InventoryItemsReader(m_Loader.LoadCSV("Inventory")).Read());
    const std::vector<JobItemPtr> jobs = JobItemsReader(m_Loader.LoadCSV("Job")).Read();
    ASSERT_FALSE(jobs.empty());
    const JobItem& first = *jobs.front();
    // The body runs only for a requirement that should not be there, and names it; a job with none
    // passes.
    for (const Requirement& entry : first.Requirements) {
        ADD_FAILURE() << "the first job asks for " << entry.Name;
    }
    const auto& food = *inventory.GetItems("Food").front();
    const auto& home = *inventory.GetItems("Accommodation").front();
    EXPECT_TRUE(food.Requirements.Empty() && home.Requirements.Empty());
    // One-time payments come first and must leave at least 0. If they took 120, 380 would be left,
    // and the monthly payments could exceed the income by at most 380.
    const double start = 500;
    const double afterTaking = start - first.OneTimePayment.ToDouble() - food.OneTimePayment.ToDouble() -
                               home.OneTimePayment.ToDouble();
    EXPECT_GE(afterTaking, 0);
    EXPECT_GE(afterTaking + first.IncomePerMonth.ToDouble() - food.PaymentPerMonth.ToDouble() -
                  home.PaymentPerMonth.ToDouble(),
              0);
}

// A variant entry points at its job by name, so a misspelt one shows up as a job the main table
// lacks.
TEST_F(BuiltInTablesTest, JobVariantTablesReadCompletelyAndNameOnlyKnownJobs) {
    const JobLibrary jobs(JobItemsReader(m_Loader.LoadCSV("Job")).Read(), std::vector<std::string>{});
    for (const char* table : {"OverrideJob", "HardModeJob", "TutorialJob"}) {
        std::vector<JobItemModificator> list;
        // A failure here does not stop the test, so the entries that were read still get their
        // names checked.
        EXPECT_TRUE(JobItemsModifiersReader(m_Loader.LoadCSV(table)).Read(list)) << table;
        for (const JobItemModificator& modificator : list) {
            EXPECT_TRUE(jobs.HasItem(modificator.ItemName)) << table << " " << modificator.ItemName;
        }
    }
}

TEST_F(BuiltInTablesTest, LoaderGivesEmptyTextForAMissingTable) {
    EXPECT_EQ(m_Loader.Load("NoSuchTable"), "");
    EXPECT_EQ(BalanceConfigurator::GetPath("Job"), "Balance/Job");
    const auto table = m_Loader.LoadCSV("NoSuchTable");
    std::vector<JobItemPtr> jobs;
    // No rows means no rejected rows, so a true result alone does not show that the table was
    // found.
    EXPECT_TRUE(JobItemsReader(table).Read(jobs));
    EXPECT_TRUE(jobs.empty());
}

}  // namespace
}  // namespace CoreItems
