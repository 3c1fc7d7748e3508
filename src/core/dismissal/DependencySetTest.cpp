/*
 * Checks the dependency set inside a small world of items and jobs, where taking or deactivating a
 * job changes the entries and taking an item changes the levels. Some tests also call the set
 * directly with made-up job names, to reach repeated names, unknown names and the cached answer.
 */
#include "core/dismissal/DependencySet.h"

#include <gtest/gtest.h>

#include "core/dismissal/testing/ChainWorld.h"

namespace GameCore {
namespace {

using Deps = std::vector<Dependency>;
using Strings = std::vector<std::string>;

// Job2.1 needs Accommodation 3 and Education 2; Job2.2 needs Accommodation 2 and Food 2.
Testing::Catalogue SmallTables() {
    // Job1.1 and Job2.1 share the Main section while Job2.2 is Additional, so the tests can hold
    // Job2.2 beside Job2.1 but see Job2.1 replace Job1.1.
    return Testing::Catalogue::FromTables(
        Testing::Table("Name,Section,Category,Level,CostPerMonth,Cost\n"
                       "Accommodation1,Main,Accommodation,1,10,0\n"
                       "Accommodation2,,,2,20,0\n"
                       "Accommodation3,,,3,30,0\n"
                       "Food1,Main,Food,1,5,0\n"
                       "Food2,,,2,8,0\n"),
        Testing::Table("Name,Section,Level,Income,Investment,Experience,Education,Accommodation,Food\n"
                       "Job1.1,Main,1,100,0,,0,0,0\n"
                       "Job2.1,Main,2,200,0,,2,3,0\n"
                       "Job2.2,Additional,2,90,0,,0,2,2\n"),
        Testing::Table("Name,Section,Level,Duration,CostPerMonth,Requirement\n"
                       "Education1,Main,1,2,10,\n"
                       "Education2,,2,3,20,Education1\n"));
}

class DependencySetTest : public ::testing::Test, public Testing::ChainWorld {
protected:
    DependencySetTest() : ChainWorld(SmallTables()) {}
    DependencySet& Set() { return *Dependencies; }
};

TEST_F(DependencySetTest, ALevelBelowTheJobsNeedIsMissingAndAMetOneIsNot) {
    Take({"Accommodation2", "Job2.1"});
    TakeFinished("Education2");
    EXPECT_TRUE(Set().HasMissingDependencies());
    EXPECT_EQ(Set().GetMissingDependencies(), Strings{"Accommodation"});
    // The level reported is the one needed, 3, and not the gap of 1 from the held level 2.
    EXPECT_EQ(Set().GetMissingDependenciesAndLevels(), (Deps{{"Accommodation", 3}}));

    Take({"Accommodation3"});
    EXPECT_FALSE(Set().HasMissingDependencies());
    EXPECT_TRUE(Set().GetMissingDependenciesAndLevels().empty());
}

TEST_F(DependencySetTest, ACourseInProgressCountsAsLevelZero) {
    Take({"Accommodation3", "Job2.1", "Education2"});
    // Shows that the course is held, so the missing Education below comes from its being
    // unfinished and not from a refused item.
    ASSERT_EQ(Held(), (Strings{"Accommodation3", "Job2.1", "Education2"}));
    EXPECT_EQ(Set().GetMissingDependenciesAndLevels(), (Deps{{"Education", 2}}));
    TakeFinished("Education2");
    EXPECT_FALSE(Set().HasMissingDependencies());
}

TEST_F(DependencySetTest, MissingLevelsMergePerCategoryInTheOrderFirstMet) {
    Take({"Job2.1", "Job2.2"});
    // The order is that of Job2.1's own needs, then Food, which only Job2.2 adds; its
    // Accommodation 2 merges into the 3 already listed.
    EXPECT_EQ(Set().GetMissingDependencies(), (Strings{"Education", "Accommodation", "Food"}));
    EXPECT_EQ(Set().GetMissingDependenciesAndLevels(),
              (Deps{{"Education", 2}, {"Accommodation", 3}, {"Food", 2}}));
    Take({"Accommodation2"});
    // Job2.2 is content with level 2; Job2.1 still asks for 3.
    EXPECT_EQ(Set().GetMissingDependenciesAndLevels(),
              (Deps{{"Education", 2}, {"Accommodation", 3}, {"Food", 2}}));
}

TEST_F(DependencySetTest, RequiredLevelIsTheGreatestOverTheHeldJobs) {
    EXPECT_EQ(Set().GetRequiredLevel("Accommodation"), 0u);
    Take({"Job2.2"});
    // Nothing in Accommodation is held here, and later steps take none either: the answer comes
    // from the jobs alone.
    EXPECT_EQ(Set().GetRequiredLevel("Accommodation"), 2u);
    Take({"Job2.1"});
    EXPECT_EQ(Set().GetRequiredLevel("Accommodation"), 3u);
    EXPECT_EQ(Set().GetRequiredLevel("Food"), 2u);
    EXPECT_EQ(Set().GetRequiredLevel("Transport"), 0u);
    Names->Deactivate("Job2.1");
    // With Job2.1 gone the maximum falls back to Job2.2's 2, so it must be taken over the entries
    // still present.
    EXPECT_EQ(Set().GetRequiredLevel("Accommodation"), 2u);
}

TEST_F(DependencySetTest, EntriesFollowTheHeldJobsAndARepeatedNameKeepsItsFirstEntry) {
    Set().Add("Job9.9", {{"Food", 1}});
    // The second Add is ignored as a whole: Food stays at 1 and Clothes is not joined to the first
    // entry.
    Set().Add("Job9.9", {{"Food", 5}, {"Clothes", 2}});
    ASSERT_EQ(Set().GetItems().size(), 1u);
    EXPECT_EQ(Set().GetItems()[0].Dependencies, (Deps{{"Food", 1}}));
    // Removing a name without an entry leaves the others as they are.
    Set().Remove("Job8.8");
    EXPECT_EQ(Set().GetItems().size(), 1u);
    Set().Remove("Job9.9");
    EXPECT_TRUE(Set().GetItems().empty());

    // Every held job has an entry; one without category needs asks for nothing.
    Take({"Job1.1"});
    ASSERT_EQ(Set().GetItems().size(), 1u);
    EXPECT_FALSE(Set().HasMissingDependencies());
    Take({"Job2.1"});
    // Still one entry: the new main job's entry takes the place of Job1.1's.
    ASSERT_EQ(Set().GetItems().size(), 1u);
    EXPECT_EQ(Set().GetItems()[0].Name, "Job2.1");
    Names->Deactivate("Job2.1");
    EXPECT_TRUE(Set().GetItems().empty());

    Take({"Job2.1", "Job2.2"});
    // Clears the set directly, without deactivating the jobs, and the answer must follow the
    // entries.
    Set().Clear();
    EXPECT_TRUE(Set().GetItems().empty());
    EXPECT_FALSE(Set().HasMissingDependencies());
}

// The answer is asked every day: it must follow each change of the entries and of the items,
// asked again at once after it.
TEST_F(DependencySetTest, TheMissingAnswerFollowsEveryChangeRightAfterIt) {
    // This first question stores an answer, so the Add after it is tested against a filled cache.
    EXPECT_FALSE(Set().HasMissingDependencies());
    Set().Add("Job9.9", {{"Food", 1}});
    EXPECT_TRUE(Set().HasMissingDependencies());
    Take({"Food1"});
    EXPECT_FALSE(Set().HasMissingDependencies());
    // Food1 meets level 1 but not 2. No item changes here, so only the reset inside Add can turn
    // the answer to true.
    Set().Add("Job8.8", {{"Food", 2}});
    EXPECT_TRUE(Set().HasMissingDependencies());
    Set().Remove("Job8.8");
    EXPECT_FALSE(Set().HasMissingDependencies());
    Set().Add("Job8.8", {{"Food", 2}});
    // An entry and an item change with no question between them; one new scan must cover both.
    Take({"Food2"});
    EXPECT_FALSE(Set().HasMissingDependencies());
    Set().Clear();
    // Clear and Add follow each other directly; nothing is held in Accommodation, so the new entry
    // is missing.
    Set().Add("Job7.7", {{"Accommodation", 1}});
    EXPECT_TRUE(Set().HasMissingDependencies());
}

}  // namespace
}  // namespace GameCore
