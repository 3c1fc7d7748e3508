/*
 * Checks the reader on small tables made from row text, and the helpers that build the keys of the
 * chain. The row cases share one parameterised test, which puts a known good row after the row
 * under test. Each case thus shows both the verdict on its row and that reading goes on after it.
 */
#include "economy/catalogue/BusinessReader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "economy/catalogue/BusinessNames.h"
#include "economy/catalogue/BusinessesConfig.h"
#include "economy/testing/BusinessFixtures.h"

namespace BusinessSystem {
namespace {

using namespace std::chrono_literals;
using testing::Table;

TEST(BusinessReaderTest, ReadsEveryColumnOfARow) {
    // Each cell has a value of its own, so two columns read in the wrong order would make an
    // expectation fail.
    const auto list = BusinessReader(Table("business_2,5000.5,40,7000,12,90000,01:30:15,7,3\n")).Read();
    ASSERT_EQ(list.size(), 1u);
    const BusinessConfig& row = list[0];
    EXPECT_EQ(row.Name, "business_2");
    EXPECT_DOUBLE_EQ(row.FirstLevelCost, 5000.5);
    EXPECT_DOUBLE_EQ(row.FirstLevelIncome, 40);
    EXPECT_DOUBLE_EQ(row.FirstUpgradeCost, 7000);
    EXPECT_DOUBLE_EQ(row.FirstUpgradeIncomeGrowth, 12);
    EXPECT_DOUBLE_EQ(row.ManagerCost, 90000);
    EXPECT_EQ(row.UnlockCooldown, std::chrono::duration_cast<platform::TimeSpan>(1h + 30min + 15s));
    // The plain 7 in the cell is read as seconds.
    EXPECT_EQ(row.IncomeCooldown, std::chrono::duration_cast<platform::TimeSpan>(7s));
    EXPECT_EQ(row.UpgradedCarRequirement, 3u);
}

// One line of the table and whether the reader should accept it.
struct RowCase {
    const char* Row;
    bool Read;
};

class BusinessReaderRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(BusinessReaderRowTest, DropsABadRowAndReportsIt) {
    std::vector<BusinessConfig> list;
    const bool all =
        BusinessReader(Table(std::string(GetParam().Row) + "\nbusiness_9,1,1,1,1,1,00:00:01,1,\n"))
            .Read(list);
    // The added row reads in every case, so the overall result depends on the row under test
    // alone.
    EXPECT_EQ(all, GetParam().Read);
    // The good row after it is read all the same.
    ASSERT_EQ(list.size(), GetParam().Read ? 2u : 1u);
    EXPECT_EQ(list.back().Name, "business_9");
}

// Each refused row differs from the first one in a single cell. Among the countdowns, 24:00:00
// breaks the hour limit of 23, 00:60:00 the minute limit of 59, and 1.00:00:00 and 0:10:00 have 10
// and 7 characters where 8 are needed.
INSTANTIATE_TEST_SUITE_P(Rows, BusinessReaderRowTest,
                         ::testing::Values(RowCase{"business_1,1000,10,1500,5,3000,00:10:00,5,", true},
                                           // No car requirement, or one that does not read: none.
                                           RowCase{"business_1,1000,10,1500,5,3000,00:10:00,5,x", true},
                                           RowCase{",1000,10,1500,5,3000,00:10:00,5,", false},
                                           RowCase{"business_1,a lot,10,1500,5,3000,00:10:00,5,", false},
                                           RowCase{"business_1,1000,10,1500,5,,00:10:00,5,", false},
                                           RowCase{"business_1,1000,10,1500,5,3000,,5,", false},
                                           RowCase{"business_1,1000,10,1500,5,3000,24:00:00,5,", false},
                                           RowCase{"business_1,1000,10,1500,5,3000,1.00:00:00,5,", false},
                                           RowCase{"business_1,1000,10,1500,5,3000,0:10:00,5,", false},
                                           RowCase{"business_1,1000,10,1500,5,3000,00:60:00,5,", false},
                                           RowCase{"business_1,1000,10,1500,5,3000,00:10:00,-5,", false},
                                           RowCase{"business_1,1000,10,1500,5,3000,00:10:00,2.5,", false},
                                           // A run of no days would divide a month by zero.
                                           RowCase{"business_1,1000,10,1500,5,3000,00:10:00,0,", false}));

TEST(BusinessReaderTest, NoTableReadsNothing) {
    std::vector<BusinessConfig> list;
    // A null table must be reported as a failure, so that it can be told from an empty one.
    EXPECT_FALSE(BusinessReader(nullptr).Read(list));
    EXPECT_TRUE(list.empty());
}

TEST(BusinessKeysTest, NameTheChainFromOne) {
    EXPECT_EQ(BusinessesConfig::GetBusinessKeys(3),
              (std::vector<std::string>{"business_1", "business_2", "business_3"}));
    EXPECT_TRUE(BusinessesConfig::GetBusinessKeys(0).empty());
    // The two helpers count differently: ConvertIndexToKey takes 12 as it is, while
    // BusinessNames::Get below adds one to its place, so 15 gives business_16.
    EXPECT_EQ(BusinessesConfig::ConvertIndexToKey(12), "business_12");
    EXPECT_EQ(BusinessNames::Get(0), "business_1");
    EXPECT_EQ(BusinessNames::Get(15), "business_16");
}

}  // namespace
}  // namespace BusinessSystem
