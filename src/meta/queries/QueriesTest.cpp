/*
 * Tests the read-only queries over one rocket of three quests in a chain, where Body needs Nozzles
 * and Fins needs Body. The query objects are built once, and the tests then change the shared
 * rocket and stars under them, so each answer must follow the current state.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "meta/queries/QuestsAvailabilityInfo.h"
#include "meta/queries/QuestsOrderInfo.h"
#include "meta/queries/QuestsProgressInfo.h"
#include "meta/testing/RocketFakes.h"
#include "util/time/testing/FakeServerTime.h"

namespace MetaGame {
namespace {

using namespace Meta::RocketLogic;
using Keys = std::vector<std::string>;

class QueriesTest : public ::testing::Test {
protected:
    // Fills the rocket after the query objects were built around it, so it is assigned in place
    // and the pointer they share stays the same.
    QueriesTest() { Data->Assign(MetaData::CreateFresh(*Quests)); }
    GradeData& Grade(std::size_t item, std::size_t grade) { return Data->GradableItems[item].Grades[grade]; }

    std::shared_ptr<QuestList> Quests =
        std::make_shared<QuestList>(QuestList{{{"Nozzles", {"Nozzles1", "Nozzles2"}, {}},
                                               {"Body", {"Body1", "Body2"}, {"Nozzles"}},
                                               {"Fins", {"Fins1"}, {"Body"}}}});
    // Body's second grade is cheaper than its first, 3 against 6, so a test can tell "any grade"
    // from "the first grade".
    std::shared_ptr<GradesList> Grades = std::make_shared<GradesList>(GradesList{{{"Nozzles1", "", 4, {}},
                                                                                  {"Nozzles2", "", 12, {}},
                                                                                  {"Body1", "", 6, {}},
                                                                                  {"Body2", "", 3, {}},
                                                                                  {"Fins1", "", 5, {}}}});
    std::shared_ptr<MetaData> Data = std::make_shared<MetaData>();
    std::shared_ptr<Meta::RocketLogic::testing::FakeCurrency> Stars =
        std::make_shared<Meta::RocketLogic::testing::FakeCurrency>(0);
    std::shared_ptr<SpacePortDialog::SpacePort> Port = std::make_shared<SpacePortDialog::SpacePort>(
        std::make_shared<ProjectUtils::testing::FakeServerTime>(), std::chrono::hours(24));
    QuestsProgressInfo Progress{Data, Port};
    QuestsAvailabilityInfo Availability{Stars, Data, Quests, Grades};
    QuestsOrderInfo Order{Quests};
};

TEST_F(QueriesTest, AFreshRocketHasNothingBoughtNothingCoolingAndNoProgress) {
    EXPECT_EQ(Progress.GetCompletedQuestsCount(), 0u);
    EXPECT_FALSE(Progress.IsInCooldown());
    EXPECT_EQ(Progress.GetCompletionProgress01(), 0.0);
    EXPECT_FALSE(Progress.IsAllQuestsCompleted());
    EXPECT_FALSE(Progress.IsCompleted());
    EXPECT_FALSE(Progress.IsSpacePortBuilt());
    // An unknown quest is simply not completed; the query does not fail.
    EXPECT_FALSE(Progress.IsCompleted("Wings"));
    EXPECT_TRUE(QuestsProgressInfo(std::make_shared<MetaData>(), Port).IsAllQuestsCompleted()) << "no quests";
}

TEST_F(QueriesTest, AFirstGradeBuysAQuestAndALaterOneUpgradesItBeforeItIsSet) {
    Grade(0, 0).IsBought = true;
    Data->GradableItems[0].SelectedGrade = "Nozzles1";
    EXPECT_TRUE(Progress.IsCompleted("Nozzles"));
    EXPECT_FALSE(Progress.IsUpgraded("Nozzles"));
    // The count of selected upgrades stays 0 because the selected grade is the quest's first.
    EXPECT_EQ(Progress.GetSelectedUpgradedQuestsCount(), 0u);
    Grade(0, 1).IsBought = true;
    Data->GradableItems[0].SelectedGrade = "Nozzles2";
    EXPECT_TRUE(Progress.IsUpgraded("Nozzles"));
    EXPECT_TRUE(Progress.HasUpgradedQuests());
    EXPECT_EQ(Progress.GetUpgradedQuestsCount(), 1u);
    EXPECT_EQ(Progress.GetSelectedUpgradedQuestsCount(), 1u);
    // The grades are bought but not set, which is what keeps the quest cooling.
    EXPECT_TRUE(Progress.IsInCooldown());
    EXPECT_FALSE(Progress.IsUpgraded("Wings"));
    // Progress is read from the stored percent and not worked out from the grades: 33 becomes
    // 0.33.
    Data->MetaProgressPercent = 33;
    EXPECT_DOUBLE_EQ(Progress.GetCompletionProgress01(), 0.33);
}

TEST_F(QueriesTest, AQuestIsAvailableWithItsDependenciesBoughtAndAGradeTheStarsPayFor) {
    // One star short of the cheapest Nozzles grade at 4. Body and Fins are held back by their
    // dependencies.
    Stars->Stars = 3;
    EXPECT_EQ(Availability.GetAllAvailableNewQuests(), Keys{});
    Stars->Stars = 4;
    EXPECT_EQ(Availability.GetAllAvailableNewQuests(), Keys{"Nozzles"}) << "exactly the cheapest cost";
    Grade(0, 0).IsBought = true;
    // With 4 stars Body1 at 6 is too dear, but Body2 at 3 is enough. Fins still waits for Body.
    EXPECT_EQ(Availability.GetAllAvailableNewQuests(), Keys{"Body"})
        << "a dependency still cooling counts; any grade of the quest may be the cheap one";
    EXPECT_FALSE(Availability.HasAvailableNewQuests()) << "nothing new while a grade cools";
    Grade(0, 0).IsSetted = true;
    EXPECT_TRUE(Availability.HasAvailableNewQuests());
    // A quest without a state entry is not bought, nor is a dependency without one.
    Data->GradableItems.erase(Data->GradableItems.begin());
    // Nozzles has lost its entry and is offered again, as 4 stars pay for it, while Body drops out
    // because its dependency no longer counts as bought.
    EXPECT_EQ(Availability.GetAllAvailableNewQuests(), Keys{"Nozzles"});
}

TEST_F(QueriesTest, QuestsAndGradesAreNumberedInConfigurationOrder) {
    EXPECT_EQ(Order.GetQuestOrder("Nozzles"), 0);
    EXPECT_EQ(Order.GetQuestOrder("Fins"), 2);
    EXPECT_EQ(Order.GetQuestOrder("Wings"), QuestsOrderInfo::NotFound);
    EXPECT_EQ(Order.GetUpgradeOrder("Body", "Body2"), 1);
    // The grade exists in the configuration but under another quest, so it has no order within
    // Body.
    EXPECT_EQ(Order.GetUpgradeOrder("Body", "Nozzles1"), QuestsOrderInfo::NotFound);
    EXPECT_EQ(Order.GetUpgradeOrder("Wings", "Body1"), QuestsOrderInfo::NotFound);
    const QuestsOrderInfo twice(
        std::make_shared<QuestList>(QuestList{{{"A", {"A1"}, {}}, {"A", {"A1"}, {}}}}));
    // Both entries have the key "A", at places 0 and 1, and the query answers 1.
    EXPECT_EQ(twice.GetQuestOrder("A"), 1) << "the later place wins";
}

}  // namespace
}  // namespace MetaGame
