/*
 * Checks both branches of the simple collection handler against a recording reporter.
 */
#include "analytics/collections/StatisticsSimpleCollectionHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "collections/houses/SimpleItem.h"
#include "rewards/bonuses/testing/RecordingReporters.h"

namespace Statistics {
namespace {

TEST(StatisticsSimpleCollectionHandlerTest, AHouseLogsItsNameAndTheYachtItsOwnEvent) {
    const auto reporter = std::make_shared<RewardSystem::Testing::RecordingReporter>();
    StatisticsSimpleCollectionHandler handler(reporter);
    using GameCollection::SimpleItemCategory;
    handler.OnCollected(GameCollection::SimpleItem("House2", SimpleItemCategory::House));
    handler.OnCollected(GameCollection::SimpleItem("Yacht", SimpleItemCategory::Yacht));
    // The recorder writes an event as its name followed by key=value pairs. The bare "Yacht"
    // therefore proves that no parameters were sent, and the vector also fixes the order and the
    // count.
    EXPECT_EQ(reporter->Events, (std::vector<std::string>{"collectible_house item_id=House2", "Yacht"}));
}

}  // namespace
}  // namespace Statistics
