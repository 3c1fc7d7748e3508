/*
 * Runs the collection handler and its save handler on one shared list of reported cars, with a
 * fake reporter that records event names and a fake region that can be switched. The tests compare
 * the recorded names after collecting, selling, restarting, saving and loading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/statistics/AppsFlyerCarsCollectionStatistics.h"
#include "collections/cars/statistics/AppsFlyerCarsCollectionStatisticsSaveHandler.h"
#include "collections/cars/statistics/AppsFlyerStatisticsCollectionHandler.h"
#include "collections/cars/testing/CarsFixtures.h"
#include "core/quit/IAppsFlyerReporter.h"
#include "frame/session/IRegionQuery.h"

namespace GameCollection {
namespace {

using SaveSystem::Json;

class Attribution final : public Statistics::IAppsFlyerReporter {
public:
    // Car events carry everything in their name, so parameters of any kind fail the test.
    void LogEvent(std::string_view eventName, const Parameters& parameters) override {
        EXPECT_TRUE(parameters.empty());
        Events.emplace_back(eventName);
    }
    std::vector<std::string> Events;
};

class Region final : public Statistics::IRegionQuery {
public:
    bool IsIPBased() const override { return true; }
    bool IsUSRegion() const override { return US; }
    // Tests flip this after the handler is built; the handler shares the object and sees the
    // change.
    bool US = true;
};

class CarsAttributionTest : public testing::Test {
protected:
    // Sets the status by hand and then calls the handler directly, as nothing in the fixture links
    // the two.
    void Collect(const std::string& name, Source source = Source::Coins) {
        Collection->GetItem(name)->Set(Status::Collected);
        Handler.OnCollected(Collection->GetItem(name), source);
    }

    std::shared_ptr<CarsCollection> Collection = Testing::SmallCollection();
    std::shared_ptr<AppsFlyerCarsCollectionStatistics> Reported =
        std::make_shared<AppsFlyerCarsCollectionStatistics>();
    std::shared_ptr<Attribution> Events = std::make_shared<Attribution>();
    std::shared_ptr<Region> Where = std::make_shared<Region>();
    // Built from the members above, which must stay declared before it because members are
    // initialized in declaration order.
    AppsFlyerStatisticsCollectionHandler Handler{Reported,
                                                 di::Optional<Statistics::IAppsFlyerReporter>(Events),
                                                 di::Optional<Statistics::IRegionQuery>(Where),
                                                 std::make_shared<CarsUpgradeInfo>(Collection), Collection};
    // Shares Reported with Handler, so a load through Saver changes what Handler treats as new.
    AppsFlyerCarsCollectionStatisticsSaveHandler Saver{Reported};
};

// The source changes with each call to show that it has no effect on the event.
TEST_F(CarsAttributionTest, EachCarIsReportedOnceByItsRowAnUpgradeByItsBaseCarsRow) {
    Collect("CarsCollection2");
    Collect("CarsCollectionUpgrade1", Source::Reward);
    Collect("CarsCollection3", Source::Development);
    EXPECT_EQ(Events->Events,
              (std::vector<std::string>{"car_collected2", "car_upgraded1", "car_collected3"}));
}

TEST_F(CarsAttributionTest, OneEventPerCarAcrossASaleANewLifeAndAReload) {
    Collect("CarsCollection1");
    Handler.OnSold(Collection->GetItem("CarsCollection1"));
    Collect("CarsCollection1");
    Saver.Restart(Testing::NewLife(false, true));
    Collect("CarsCollection1");
    const Json saved = Testing::SaveOf(Saver);
    EXPECT_EQ(saved, Json::parse(R"({"CarsCollectionStatistics": {"BoughtCars": ["CarsCollection1"]}})"));
    // Empties the list in memory, so the silence after the reload can only come from the loaded
    // record.
    Reported->Reset({});
    Testing::LoadInto(Saver, saved);
    Collect("CarsCollection1");
    EXPECT_EQ(Events->Events, std::vector<std::string>{"car_collected1"});
}

TEST_F(CarsAttributionTest, ACarIsMarkedEvenWhenTheRegionKeepsTheEventBack) {
    Where->US = false;
    Collect("CarsCollection1");
    EXPECT_TRUE(Events->Events.empty());
    // Opening the region again does not send the event late, because the first collect already
    // marked the car.
    Where->US = true;
    Collect("CarsCollection1");
    EXPECT_TRUE(Events->Events.empty());
    EXPECT_FALSE(Reported->ReportCarBought("CarsCollection1"));
}

TEST_F(CarsAttributionTest, AMissingOrDamagedRecordReportsEveryCarAnew) {
    Reported->AddBoughtCar("CarsCollection1");
    Testing::LoadInto(Saver, Json::parse(R"({"CarsCollectionStatistics": {}})"));
    EXPECT_TRUE(Reported->ReportCarBought("CarsCollection1"));
    // The check above put the car back on the list, so this load must clear it again, this time
    // with a number where the list belongs.
    Testing::LoadInto(Saver, Json::parse(R"({"CarsCollectionStatistics": {"BoughtCars": 3}})"));
    EXPECT_TRUE(Reported->ReportCarBought("CarsCollection1"));
}

}  // namespace
}  // namespace GameCollection
