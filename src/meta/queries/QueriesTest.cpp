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
    QueriesTest() { data->Assign(MetaData::CreateFresh(*quests)); }
    GradeData& Grade(std::size_t item, std::size_t grade) { return data->GradableItems[item].Grades[grade]; }

    std::shared_ptr<QuestList> quests = std::make_shared<QuestList>(QuestList{{{"Nozzles", {"Nozzles1", "Nozzles2"}, {}},
                                                                               {"Body", {"Body1", "Body2"}, {"Nozzles"}},
                                                                               {"Fins", {"Fins1"}, {"Body"}}}});
    std::shared_ptr<GradesList> grades = std::make_shared<GradesList>(
        GradesList{{{"Nozzles1", "", 4, {}}, {"Nozzles2", "", 12, {}}, {"Body1", "", 6, {}}, {"Body2", "", 3, {}},
                    {"Fins1", "", 5, {}}}});
    std::shared_ptr<MetaData> data = std::make_shared<MetaData>();
    std::shared_ptr<Meta::RocketLogic::testing::FakeCurrency> stars =
        std::make_shared<Meta::RocketLogic::testing::FakeCurrency>(0);
    std::shared_ptr<SpacePortDialog::SpacePort> port = std::make_shared<SpacePortDialog::SpacePort>(
        std::make_shared<ProjectUtils::testing::FakeServerTime>(), std::chrono::hours(24));
    QuestsProgressInfo progress{data, port};
    QuestsAvailabilityInfo availability{stars, data, quests, grades};
    QuestsOrderInfo order{quests};
};

TEST_F(QueriesTest, AFreshRocketHasNothingBoughtNothingCoolingAndNoProgress) {
    EXPECT_EQ(progress.GetCompletedQuestsCount(), 0u);
    EXPECT_FALSE(progress.IsInCooldown());
    EXPECT_EQ(progress.GetCompletionProgress01(), 0.0);
    EXPECT_FALSE(progress.IsAllQuestsCompleted());
    EXPECT_FALSE(progress.IsCompleted());
    EXPECT_FALSE(progress.IsSpacePortBuilt());
    EXPECT_FALSE(progress.IsCompleted("Wings"));
    EXPECT_TRUE(QuestsProgressInfo(std::make_shared<MetaData>(), port).IsAllQuestsCompleted()) << "no quests";
}

TEST_F(QueriesTest, AFirstGradeBuysAQuestAndALaterOneUpgradesItBeforeItIsSet) {
    Grade(0, 0).IsBought = true;
    data->GradableItems[0].SelectedGrade = "Nozzles1";
    EXPECT_TRUE(progress.IsCompleted("Nozzles"));
    EXPECT_FALSE(progress.IsUpgraded("Nozzles"));
    EXPECT_EQ(progress.GetSelectedUpgradedQuestsCount(), 0u);
    Grade(0, 1).IsBought = true;
    data->GradableItems[0].SelectedGrade = "Nozzles2";
    EXPECT_TRUE(progress.IsUpgraded("Nozzles"));
    EXPECT_TRUE(progress.HasUpgradedQuests());
    EXPECT_EQ(progress.GetUpgradedQuestsCount(), 1u);
    EXPECT_EQ(progress.GetSelectedUpgradedQuestsCount(), 1u);
    EXPECT_TRUE(progress.IsInCooldown());
    EXPECT_FALSE(progress.IsUpgraded("Wings"));
    data->MetaProgressPercent = 33;
    EXPECT_DOUBLE_EQ(progress.GetCompletionProgress01(), 0.33);
}

TEST_F(QueriesTest, AQuestIsAvailableWithItsDependenciesBoughtAndAGradeTheStarsPayFor) {
    stars->Stars = 3;
    EXPECT_EQ(availability.GetAllAvailableNewQuests(), Keys{});
    stars->Stars = 4;
    EXPECT_EQ(availability.GetAllAvailableNewQuests(), Keys{"Nozzles"}) << "exactly the cheapest cost";
    Grade(0, 0).IsBought = true;
    EXPECT_EQ(availability.GetAllAvailableNewQuests(), Keys{"Body"})
        << "a dependency still cooling counts; any grade of the quest may be the cheap one";
    EXPECT_FALSE(availability.HasAvailableNewQuests()) << "nothing new while a grade cools";
    Grade(0, 0).IsSetted = true;
    EXPECT_TRUE(availability.HasAvailableNewQuests());
    // A quest without a state entry is not bought, nor is a dependency without one.
    data->GradableItems.erase(data->GradableItems.begin());
    EXPECT_EQ(availability.GetAllAvailableNewQuests(), Keys{"Nozzles"});
}

TEST_F(QueriesTest, QuestsAndGradesAreNumberedInConfigurationOrder) {
    EXPECT_EQ(order.GetQuestOrder("Nozzles"), 0);
    EXPECT_EQ(order.GetQuestOrder("Fins"), 2);
    EXPECT_EQ(order.GetQuestOrder("Wings"), QuestsOrderInfo::NotFound);
    EXPECT_EQ(order.GetUpgradeOrder("Body", "Body2"), 1);
    EXPECT_EQ(order.GetUpgradeOrder("Body", "Nozzles1"), QuestsOrderInfo::NotFound);
    EXPECT_EQ(order.GetUpgradeOrder("Wings", "Body1"), QuestsOrderInfo::NotFound);
    const QuestsOrderInfo twice(std::make_shared<QuestList>(QuestList{{{"A", {"A1"}, {}}, {"A", {"A1"}, {}}}}));
    EXPECT_EQ(twice.GetQuestOrder("A"), 1) << "the later place wins";
}

}  // namespace
}  // namespace MetaGame
