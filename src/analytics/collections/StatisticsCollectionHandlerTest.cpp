/*
 * Checks the car events by sending them through a real EventsReporter into one recording service
 * that serves two networks. The fan-out's own filter excludes AppsFlyer, so the networks that were
 * recorded show whether the handler passed a filter of its own.
 */
#include "analytics/collections/StatisticsCollectionHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analytics/testing/NamedReporter.h"
#include "collections/cars/testing/CarsFixtures.h"

namespace Statistics {
namespace {

using GameCollection::Source;
using Testing::NamedReporter;

class StatisticsCollectionHandlerTest : public ::testing::Test {
protected:
    std::shared_ptr<NamedReporter::Log> Calls = std::make_shared<NamedReporter::Log>();
    std::shared_ptr<NamedReporter> Service =
        std::make_shared<NamedReporter>("Service", 0, NetworkList{"Amplitude", "AppsFlyer"}, Calls);
    std::shared_ptr<EventsReporter> Events = std::make_shared<EventsReporter>(
        std::vector<std::shared_ptr<IEventsReporter>>{Service}, NetworksFilter::Except({"AppsFlyer"}));
    // The handler's upgrade info is built from this same collection, so the names the tests pick
    // are ones it can look up.
    std::shared_ptr<GameCollection::CarsCollection> Cars = GameCollection::Testing::SmallCollection();
    StatisticsCollectionHandler Handler{Events, std::make_shared<GameCollection::CarsUpgradeInfo>(Cars)};
};

TEST_F(StatisticsCollectionHandlerTest, ACollectedCarGoesToEveryNetworkUnderItsBaseName) {
    Handler.OnCollected(Cars->GetItem("CarsCollectionUpgrade2"), Source::Tickets);
    EXPECT_EQ(Service->LastEvent, "collectible_cars");
    EXPECT_EQ(Service->LastNetworks, (NetworkList{"Amplitude", "AppsFlyer"}));
    ASSERT_TRUE(Service->LastValues);
    // The key is spelled in bytes: D0 A1 is the UTF-8 form of U+0421. The literal is split because
    // a hex escape takes in all hex digits that follow, and the "a" of "ar" would be read as one.
    EXPECT_EQ(*Service->LastValues, (IReporter::Parameters{{"\xD0\xA1"
                                                            "ar",
                                                            std::string("CarsCollection2")},
                                                           {"Type", std::string("upgraded")}}));
    Handler.OnCollected(Cars->GetItem("CarsCollection1"), Source::Coins);
    EXPECT_EQ(std::get<std::string>(Service->LastValues->At("Type")), "default");
}

TEST_F(StatisticsCollectionHandlerTest, TheDevelopmentToolsCarsAreNotReportedAndASaleIsOnTheMainChannel) {
    Handler.OnCollected(Cars->GetItem("CarsCollection1"), Source::Development);
    // The log is checked before the sale, since the sale adds a call to it.
    EXPECT_TRUE(Calls->empty());
    Handler.OnSold(Cars->GetItem("CarsCollection1"));
    EXPECT_EQ(Service->LastEvent, "collectible_cars_sell");
    EXPECT_EQ(Service->LastNetworks, NetworkList{"Amplitude"});
}

}  // namespace
}  // namespace Statistics
