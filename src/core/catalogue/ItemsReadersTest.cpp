#include "core/catalogue/EducationItemsReader.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/Keys.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/RequirementsSet.h"

namespace CoreItems {
namespace {

using ProjectUtils::BigNumber;

std::shared_ptr<const ProjectUtils::CSVTable> Table(std::string text) {
    return std::make_shared<const ProjectUtils::CSVTable>(std::move(text), ',');
}

std::vector<Requirement> Entries(const RequirementsSet& set) {
    return set.Entries();
}

TEST(InventoryItemsReaderTest, InheritsSectionAndCategoryButNeverTheLevel) {
    std::vector<InventoryItemPtr> items;
    EXPECT_FALSE(InventoryItemsReader(Table("Name,Section,Category,Level,CostPerMonth,Cost\n"
                                            "Food1,Main,Food,1,10,\n"
                                            "Food2,,,,20,\n"
                                            "Food3,,,3,30,\n"))
                     .Read(items));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1]->Name, "Food3");
    EXPECT_EQ(items[1]->Category, "Food");
    EXPECT_EQ(items[1]->Section, "Main");
    EXPECT_EQ(Entries(items[1]->Requirements), (std::vector<Requirement>{{"Food", 2}}));
}

TEST(InventoryItemsReaderTest, BuildsRequirementsInOrderAndPremiumAsksNoLevel) {
    const auto items =
        InventoryItemsReader(Table("Name,Section,Category,Level,CostPerMonth,Cost,Age,,Requirement\n"
                                   "Marital3,Main,Marital,3,10,-5,18,7,Job2.1\n"
                                   "PremiumMarital1,Premium,Marital,3,0,2.5,0,,\n"))
            .Read();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Entries(items[0]->Requirements),
              (std::vector<Requirement>{{"Marital", 2}, {"Age", 18}, {"Job2.1", 1}}));
    EXPECT_EQ(items[0]->OneTimePayment, BigNumber::Zero) << "a negative price is no whole number";
    EXPECT_TRUE(items[1]->Requirements.Empty());
    EXPECT_EQ(items[1]->OneTimePayment, BigNumber::Zero);
}

TEST(InventoryItemsReaderTest, AFractionalMonthlyCostRejectsTheRow) {
    std::vector<InventoryItemPtr> items;
    EXPECT_FALSE(InventoryItemsReader(Table("Name,Section,Category,Level,CostPerMonth\n"
                                            "Food1,Main,Food,1,1.5\n"
                                            "Food2,Main,Food,2,-3\n"
                                            ",Main,Food,3,3\n"))
                     .Read(items));
    EXPECT_TRUE(items.empty());
}

TEST(EducationItemsReaderTest, TheRequirementMeansHoldingTheItem) {
    const auto items = EducationItemsReader(Table("Name,Section,Level,Duration,CostPerMonth,Requirement,Age\n"
                                                  "Education1,Main,1,6,40,Job2.1,18\n"
                                                  "Education2,,2,12,60,,\n"))
                           .Read();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Entries(items[0]->Requirements), (std::vector<Requirement>{{"Job2.1", 0}}));
    EXPECT_TRUE(items[1]->Requirements.Empty());
    EXPECT_EQ(items[1]->Section, "Main");
    EXPECT_EQ(items[1]->Duration, 12u);
}

TEST(JobItemsReaderTest, CarriesRequirementsUntilAnExplicitZero) {
    const auto jobs = JobItemsReader(Table("Name,Section,Level,Income,Happiness\n"
                                           "Job1.1,Main,1,100,5\n"
                                           "Job1.2,,,110,\n"
                                           "Job1.3,,,120,\n"
                                           "Job1.4,,,130,0\n"
                                           "Job1.5,,,140,\n"))
                          .Read();
    ASSERT_EQ(jobs.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(jobs[i]->Requirements.GetRequiredValue("Happiness"), 5u) << jobs[i]->Name;
    }
    EXPECT_FALSE(jobs[3]->Requirements.IsRequired("Happiness"));
    EXPECT_FALSE(jobs[4]->Requirements.IsRequired("Happiness"));
}

TEST(JobItemsReaderTest, ExperienceNamesThePreviousAcceptedJob) {
    std::vector<JobItemPtr> jobs;
    EXPECT_FALSE(JobItemsReader(Table("Name,Section,Level,Income,Experience,Investment,Stars,Collection\n"
                                      "Job1.1,Main,1,100,9,2.5,1,\n"
                                      "Job1.2,,,200,3,,,\n"
                                      "Job1.3,,,,4,,,\n"
                                      "Job2.1,,2,300,,-1,,2\n"))
                     .Read(jobs));
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0]->Experience, (Requirement{"", 0}));
    EXPECT_TRUE(jobs[0]->Requirements.Empty()) << "the first job never has an experience entry";
    EXPECT_EQ(jobs[0]->OneTimePayment, BigNumber::Zero);
    EXPECT_EQ(jobs[0]->Stars, 1u);
    EXPECT_EQ(jobs[1]->Experience, (Requirement{"Job1.1", 3}));
    // The row without an income is skipped: the next job follows Job1.2 and inherits its months.
    EXPECT_EQ(jobs[2]->Name, "Job2.1");
    EXPECT_EQ(jobs[2]->Experience, (Requirement{"Job1.2", 3}));
    EXPECT_EQ(Entries(jobs[2]->Requirements), (std::vector<Requirement>{{"Job1.2", 3}, {"Collection", 2}}));
    EXPECT_EQ(jobs[2]->Level, 2u);
}

TEST(JobItemsReaderTest, AJobWithoutAKnownLevelIsRejectedAndRunsStartClean) {
    const auto table = Table(
        "Name,Section,Level,Income,Food\n"
        "Job1.1,Main,,100,3\n"
        "Job1.2,Main,1,100,\n");
    JobItemsReader reader(table);
    for (int run = 0; run < 2; ++run) {
        std::vector<JobItemPtr> jobs;
        EXPECT_FALSE(reader.Read(jobs));
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_TRUE(jobs[0]->Requirements.Empty()) << "a rejected row carries nothing";
        EXPECT_EQ(jobs[0]->Experience.Name, "");
    }
}

TEST(JobItemsReaderTest, AMalformedRowEndsTheTableSilently) {
    std::vector<JobItemPtr> jobs;
    EXPECT_TRUE(JobItemsReader(Table("Name,Section,Level,Income\n"
                                     "Job1.1,Main,1,100\n"
                                     "\"Job1.2,Main,1,100\n"
                                     "Job1.3,Main,1,100\n"))
                    .Read(jobs));
    EXPECT_EQ(jobs.size(), 1u);
}

TEST(KeysTest, UnknownKeysSkipKnownAndEmptyCaptions) {
    const auto table = Table("Name,,Food,Level,Age,Stars\n");
    EXPECT_EQ(Keys::GetUnknownKeys(table->GetHeader()), (std::vector<std::string>{"Food", "Age"}));
}

TEST(CatalogueLibrariesTest, ARepeatedNameKeepsTheLastRecordInTheFirstPlace) {
    const InventoryLibrary library(InventoryItemsReader(Table("Name,Section,Category,Level,CostPerMonth\n"
                                                              "Food1,Main,Food,1,10\n"
                                                              "Clothes1,Main,Clothes,4,10\n"
                                                              "Food1,Main,Food,2,99\n"))
                                       .Read());
    std::vector<std::string> names;
    for (const auto& item : library) {
        names.push_back(item->Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Food1", "Clothes1"}));
    EXPECT_EQ(library.GetItem("Food1")->PaymentPerMonth, BigNumber(99));
    EXPECT_EQ(library.GetHighestLevelInCategory("Clothes"), 4u);
    EXPECT_EQ(library.GetHighestLevelInCategory("Lovers"), 0u);
    EXPECT_EQ(library.GetCategories(), (std::vector<std::string>{"Food", "Clothes"}));
}

TEST(JobLibraryTest, OrdersLevelsAndSections) {
    const JobLibrary library(JobItemsReader(Table("Name,Section,Level,Income\n"
                                                  "Job1.1,Main,1,1\n"
                                                  "AdditionalJob1.1,Additional,1,1\n"
                                                  "Job2.1,Main,2,1\n"
                                                  "AdditionalJob2.1,Additional,2,1\n"))
                                 .Read(),
                             [](std::uint32_t level) { return "Job" + std::to_string(level); });
    EXPECT_EQ(library.GetOrder("Job2.1"), 2);
    EXPECT_EQ(library.GetOrder("Job9.9"), -1);
    EXPECT_EQ(library.GetItems(std::string_view("Job2")).size(), 2u);
    EXPECT_TRUE(library.GetItems(std::string_view("Job5")).empty());
    EXPECT_EQ(library.GetItems(std::string_view("Job1"), "Additional").front()->Name, "AdditionalJob1.1");
    EXPECT_EQ(library.GetSections(), (std::vector<std::string>{"Main", "Additional"}));
    EXPECT_EQ(library.GetMaxLevel(), 2u);
}

}  // namespace
}  // namespace CoreItems
