/*
 * Checks the flat library from CSV text to finished records: conversion of the three catalogues,
 * handling of shared names, refresh after a job balance change, and the levels derived from job
 * names. The small tables go through the game's own readers, so the expectations cover reading and
 * conversion together. Most tests share one fixture of eight items; the level test brings its own
 * job table.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/catalogue/EducationItemsReader.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryItemsReader.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobItemsReader.h"
#include "core/catalogue/Requirement.h"
#include "core/catalogue/jobs/IJobBalanceHandler.h"
#include "core/catalogue/jobs/JobBalanceDispatcher.h"
#include "core/catalogue/jobs/JobBalanceManager.h"
#include "core/catalogue/jobs/JobItemsModifiersReader.h"
#include "core/catalogue/jobs/JobItemsModifiersTable.h"
#include "core/catalogue/jobs/RemoteEditsJobBalanceComponent.h"
#include "core/catalogue/settings/Item.h"
#include "core/catalogue/settings/JobItemsInfo.h"
#include "core/catalogue/settings/Library.h"
#include "core/catalogue/settings/LibraryReloadHandler.h"
#include "core/catalogue/settings/Requirement.h"
#include "core/items/ItemsSections.h"
#include "platform/testing/LogCapture.h"

namespace GameItemsSettings {
namespace {

using CoreItems::JobItemPtr;
using ProjectUtils::BigNumber;

std::shared_ptr<const ProjectUtils::CSVTable> Table(std::string text) {
    return std::make_shared<const ProjectUtils::CSVTable>(std::move(text), ',');
}

// The library also takes a function that maps a level to its job section; the tests pass the
// game's own mapping.
std::shared_ptr<CoreItems::JobLibrary> Jobs(std::string text) {
    return std::make_shared<CoreItems::JobLibrary>(
        CoreItems::JobItemsReader(Table(std::move(text))).Read(),
        [](std::uint32_t level) { return ItemsDefinition::ItemsSections::Job(level); });
}

// GoogleTest builds a new fixture for each test, so a test may change m_Jobs without touching the
// others.
class GameItemsSettingsTest : public testing::Test {
protected:
    // Food2 leaves Section and Category blank and is still expected in category Food. It is also
    // the row with an age, which must come out as a requirement.
    CoreItems::InventoryLibrary m_Inventory{
        CoreItems::InventoryItemsReader(Table("Name,Section,Category,Level,CostPerMonth,Cost,Age\n"
                                              "Food1,Main,Food,1,10,0,\n"
                                              "Food2,,,2,20,50,18\n"
                                              "PremiumFood1,Premium,Food,2,0,500,\n"))
            .Read()};
    CoreItems::EducationLibrary m_Education{
        CoreItems::EducationItemsReader(Table("Name,Section,Level,Duration,CostPerMonth,Requirement\n"
                                              "Education1,Main,1,6,20,\n"
                                              "Education2,Premium,2,12,40,Education1\n"))
            .Read()};
    // The rows cover a job with no requirements, one with experience only, and one with both
    // experience and education.
    std::shared_ptr<CoreItems::JobLibrary> m_Jobs = Jobs(
        "Name,Section,Level,Income,Investment,Experience,Education\n"
        "Job1.1,Main,1,100,,,\n"
        "AdditionalJob1.1,Additional,1,40,5,2,\n"
        "Job2.1,Main,2,200,30,3,1\n");
};

TEST_F(GameItemsSettingsTest, EveryCatalogueConvertsToTheFlatShape) {
    const std::shared_ptr<Library> library = CreateLibrary(m_Inventory, m_Education, *m_Jobs);
    // Payments are plain doubles to keep the table short; they are wrapped in BigNumber when
    // compared.
    struct Case {
        const char* Name;
        const char* Category;
        std::uint32_t Level;
        double OneTime;
        double PerMonth;
        std::uint32_t Duration;
        std::vector<Requirement> Requirements;
        bool Premium;
    };
    // Cost or Investment becomes the one-time payment, CostPerMonth or Income the monthly one.
    // Job2.1, with Income 200 and Investment 30, is therefore expected as 30 once and 200 per
    // month. Its Experience 3 becomes a requirement of 3 on AdditionalJob1.1.
    const Case cases[] = {
        {"Food1", "Food", 1, 0, 10, 0, {}, false},
        {"Food2", "Food", 2, 50, 20, 0, {{"Food", 1}, {"Age", 18}}, false},
        {"PremiumFood1", "Food", 2, 500, 0, 0, {}, true},
        {"Education1", "Education", 1, 0, 20, 6, {}, false},
        {"Education2", "Education", 2, 0, 40, 12, {{"Education1", 0}}, true},
        {"Job1.1", "Job", 1, 0, 100, 0, {}, false},
        {"AdditionalJob1.1", "AdditionalJob", 1, 5, 40, 0, {{"Job1.1", 2}}, false},
        // The experience entry comes from the job's set once, not a second time.
        {"Job2.1", "Job", 2, 30, 200, 0, {{"Education", 1}, {"AdditionalJob1.1", 3}}, false},
    };
    // Together with the lookups below this shows that no row was lost or added: 3 inventory, 2
    // education and 3 job rows make 8.
    EXPECT_EQ(library->ItemsCount(), std::size(cases));
    for (const Case& c : cases) {
        const std::optional<Item> item = library->GetItem(c.Name);
        // An ASSERT, because the lines after it dereference the optional.
        ASSERT_TRUE(item) << c.Name;
        EXPECT_EQ(item->Name, c.Name);
        EXPECT_EQ(item->Category, c.Category) << c.Name;
        EXPECT_EQ(item->Level, c.Level) << c.Name;
        EXPECT_EQ(item->OneTimePayment, BigNumber(c.OneTime)) << c.Name;
        EXPECT_EQ(item->PaymentPerMonth, BigNumber(c.PerMonth)) << c.Name;
        EXPECT_EQ(item->Duration, c.Duration) << c.Name;
        EXPECT_EQ(item->Requirements, c.Requirements) << c.Name;
        EXPECT_EQ(item->IsPremium, c.Premium) << c.Name;
    }
    // Education is present with the value 1; Food is not among the job's requirements, so the
    // lookup falls back to 0.
    EXPECT_EQ(library->GetItem("Job2.1")->GetRequirementValue("Education"), 1u);
    EXPECT_EQ(library->GetItem("Job2.1")->GetRequirementValue("Food"), 0u);
    EXPECT_FALSE(library->HasItem("Job3.1"));
}

TEST_F(GameItemsSettingsTest, ANameInTwoCataloguesKeepsTheFirstRecordAndSaysSo) {
    // Food1 repeats an inventory name on purpose, while Job1.1 is new and must still get in.
    const auto jobs = Jobs("Name,Section,Level,Income\nFood1,Main,1,100\nJob1.1,Main,1,100\n");
    // Must exist before the library is created, since the repeated name is logged during creation.
    platform::testing::LogCapture log;
    const auto library = CreateLibrary(m_Inventory, m_Education, *jobs);
    // The category tells the two records apart: the inventory's Food1 has Food, the job's would
    // have Job.
    EXPECT_EQ(library->GetItem("Food1")->Category, "Food");
    EXPECT_TRUE(library->HasItem("Job1.1"));
    // One error for the one shared name; Job1.1 adds none.
    EXPECT_EQ(log.Count(engine::LogType::Error), 1u);
    // The library itself still refuses a repeated name.
    EXPECT_THROW(Library({Item{.Name = "Food1"}, Item{.Name = "Food1"}}), std::invalid_argument);
}

// Runs the full path of a change: the manager applies the modifier to the job library, the
// dispatcher calls the handler, and the handler rewrites the flat records.
TEST_F(GameItemsSettingsTest, ABalanceChangeReplacesTheJobRecordsByName) {
    const std::shared_ptr<Library> library = CreateLibrary(m_Inventory, m_Education, *m_Jobs);
    // The handler must hold the same job library that the manager edits, or it would convert the
    // old values again.
    auto handler = std::make_shared<LibraryReloadHandler>(m_Jobs, library);
    auto dispatcher = std::make_shared<CoreItems::JobBalanceDispatcher>(
        std::vector<std::shared_ptr<CoreItems::IJobBalanceHandler>>{handler});
    // The Income cell raises Job2.1 from 200 to 900. The blank Education cell clears that
    // requirement, so of {Education 1, AdditionalJob1.1 3} only the second entry is left.
    auto modifier = std::make_shared<const CoreItems::JobItemsModifiersTable>(
        CoreItems::JobItemsModifiersReader(Table("Name,Income,Education\nJob2.1,900,\n")).Read());
    CoreItems::JobBalanceManager manager(
        m_Jobs, dispatcher, {std::make_shared<CoreItems::RemoteEditsJobBalanceComponent>(modifier)});
    manager.UpdateBalance();

    const std::optional<Item> job = library->GetItem("Job2.1");
    EXPECT_EQ(job->PaymentPerMonth, BigNumber(900));
    EXPECT_EQ(job->Requirements, (std::vector<Requirement>{{"AdditionalJob1.1", 3}}));
    // Job1.1 has no modifier row and keeps its income of 100.
    EXPECT_EQ(library->GetItem("Job1.1")->PaymentPerMonth, BigNumber(100));
    // Still 8, which shows that the job records were replaced and not appended.
    EXPECT_EQ(library->ItemsCount(), 8u);

    // A job the new variant lacks keeps its record.
    m_Jobs->SetItems({m_Jobs->GetItem("Job1.1")});
    // Called directly, without the manager, so the handler sees exactly the one job just set. It
    // writes Job1.1 again and removes nothing.
    handler->OnBalanceChanged();
    EXPECT_TRUE(library->HasItem("Job2.1"));
    EXPECT_EQ(library->ItemsCount(), 8u);
}

TEST(JobItemsInfoTest, LevelsAndLastJobsFollowTheJobNames) {
    // The table has two deliberate gaps: AdditionalJob1.3 is absent, which puts 1.4 out of reach,
    // and there is no Job3.1, which cuts off level 4.
    const auto jobs = Jobs(
        "Name,Section,Level,Income\n"
        "Job1.1,Main,1,1\n"
        "Job1.2,Main,1,1\n"
        "AdditionalJob1.1,Additional,1,1\n"
        "AdditionalJob1.2,Additional,1,1\n"
        "AdditionalJob1.4,Additional,1,1\n"
        "Job2.1,Main,2,1\n"
        "Job2.2,Main,2,1\n"
        "Job2.3,Main,2,1\n"
        "Job4.1,Main,4,1\n");
    // The other two catalogues are empty, so the job names alone decide the result.
    const auto library =
        CreateLibrary(CoreItems::InventoryLibrary({}), CoreItems::EducationLibrary({}), *jobs);
    const JobItemsInfo info(library);
    // Level 3 is missing, so level 4 does not count.
    EXPECT_EQ(info.GetMaxLevel(), 2u);
    // Counting stops at the first missing number.
    EXPECT_EQ(info.GetLastItem(1)->Name, "AdditionalJob1.2");
    // Level 2 has no additional job, so the main jobs are counted instead, up to Job2.3.
    EXPECT_EQ(info.GetLastItem(2)->Name, "Job2.3");
    EXPECT_FALSE(info.GetLastItem(0));
    EXPECT_FALSE(info.GetLastItem(3));
    EXPECT_EQ(info.GetAllCategories(), (std::vector<std::string>{"Job", "AdditionalJob"}));

    // With no jobs at all the first probe fails, which leaves zero levels and makes even level 1
    // out of range.
    const JobItemsInfo empty(
        CreateLibrary(CoreItems::InventoryLibrary({}), CoreItems::EducationLibrary({}), *Jobs("")));
    EXPECT_EQ(empty.GetMaxLevel(), 0u);
    EXPECT_FALSE(empty.GetLastItem(1));
}

}  // namespace
}  // namespace GameItemsSettings
