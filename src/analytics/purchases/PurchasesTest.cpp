#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/purchases/AdjustAccumulatedRevenueReporter.h"
#include "analytics/purchases/AdjustPurchaseReporter.h"
#include "analytics/purchases/AdjustRevenueReporter.h"
#include "analytics/purchases/AmplitudePurchaseReporter.h"
#include "analytics/purchases/FirebaseAccumulatedRevenueReporter.h"
#include "analytics/purchases/FirebasePurchaseReporter.h"
#include "analytics/purchases/FirebaseRevenueReporter.h"
#include "analytics/purchases/FirstTimePurchaseReporter.h"
#include "analytics/purchases/PurchasesStateSaveHandler.h"
#include "analytics/purchases/ReportedPurchasesSaveHandler.h"
#include "analytics/purchases/StatePurchaseReporter.h"
#include "analytics/purchases/UserPropsPurchaseReporter.h"
#include "analytics/routing/PurchaseReporter.h"
#include "analytics/services/AmplitudeReporter.h"
#include "analytics/services/FirebaseReporter.h"
#include "analytics/testing/FixedRegion.h"
#include "analytics/testing/StandInRecord.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/SaveJson.h"
#include "frame/save/ValueContainers.h"
#include "platform/Settings.h"
#include "platform/analytics/AttributionStandIn.h"
#include "platform/analytics/MobileAnalyticsStandIn.h"
#include "platform/analytics/ProductAnalyticsStandIn.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/FakeEnvironment.h"

namespace Statistics {
namespace {

using Json = nlohmann::ordered_json;

// Fixed answers that the ad revenue tests look for again in the recorded calls: the network name
// comes back as ad_source and adNetwork, the identifier as ad_unit_name.
class AdInfo final : public Ads::IAdInfo {
public:
    std::string GetNetworkName() const override { return "Network"; }
    std::string GetUnitIdentifier() const override { return "unit-1"; }
    std::string GetFormat() const override { return "REWARDED"; }
};

// The dollar value comes first and the store price second. Both are doubles, so a swap would
// compile; it shows only in tests where the two differ, such as 5.49 USD against 4.99 EUR.
Product Coins3(double usd, double price, std::string currency) {
    return Product{"Coins3", "com.game.coins3", Price{Decimal::FromDouble(price), std::move(currency)},
                   Price{Decimal::FromDouble(usd), "USD"}};
}

// The purchase and revenue wiring of the game over the services' stand-ins, all of them active.
class PurchasesTest : public ::testing::Test {
protected:
    PurchasesTest() {
        // The services have to be initialized first, since reporters such as AdjustRevenueReporter
        // send nothing through a service that is not.
        for (const auto& service :
             std::initializer_list<std::shared_ptr<ProjectUtils::IService>>{Amplitude, Firebase, Adjust}) {
            service->Init([](ProjectUtils::IService&) {});
        }
        // Drops whatever was recorded during initialization, so that index 0 in a test is the
        // first call the test itself caused.
        Record.Clear();
    }

    // Members are built in the order they are declared, and later ones use earlier ones: the
    // record, then the settings, the services, the fan-outs and at last the reporters. Moving one
    // above something it uses would read an object not yet built.
    Testing::StandInRecord Record;
    platform::Settings Settings{Record.Folder.Path() / "none.json",
                                std::make_shared<platform::testing::FakeEnvironment>()};
    std::shared_ptr<AmplitudeService> Amplitude = std::make_shared<AmplitudeService>(
        std::make_shared<platform::ProductAnalyticsStandIn>(Record.Record),
        std::shared_ptr<IRegionQuery>(std::make_shared<Testing::FixedRegion>(true, true)), "amplitudekey");
    std::shared_ptr<FirebaseService> Firebase = std::make_shared<FirebaseService>(
        std::make_shared<platform::MobileAnalyticsStandIn>(Record.Record, Settings, nullptr), nullptr, 10);
    std::shared_ptr<AdjustService> Adjust = std::make_shared<AdjustService>(
        std::make_shared<platform::AttributionStandIn>(Record.Record, Settings), "adjusttoken1");
    std::shared_ptr<AmplitudeReporter> AmplitudeEvents = std::make_shared<AmplitudeReporter>(Amplitude);
    std::shared_ptr<FirebaseReporter> FirebaseEvents = std::make_shared<FirebaseReporter>(Firebase);
    // Both fan-outs leave AppsFlyer out, while the first-purchase reporter below asks for that
    // network alone.
    std::shared_ptr<EventsReporter> Events = std::make_shared<EventsReporter>(
        std::vector<std::shared_ptr<IEventsReporter>>{AmplitudeEvents, FirebaseEvents},
        NetworksFilter::Except({"AppsFlyer"}));
    std::shared_ptr<UserPropsReporter> Props = std::make_shared<UserPropsReporter>(
        std::vector<std::shared_ptr<IUserPropsReporter>>{AmplitudeEvents, FirebaseEvents},
        NetworksFilter::Except({"AppsFlyer"}));
    // The clock's start value is the time stamp the tests expect in the totals.
    std::shared_ptr<platform::testing::FakeLocalClock> Clock =
        std::make_shared<platform::testing::FakeLocalClock>(1767225600);
    std::shared_ptr<PurchasesState> State = std::make_shared<PurchasesState>();
    // The names on the left have to match the product's name, Coins3, and not its store
    // identifier, com.game.coins3.
    std::shared_ptr<ReportedPurchasesSet> Reported = std::make_shared<ReportedPurchasesSet>(
        std::vector<std::pair<std::string, std::string>>{{"Coins3", "money3"}, {"Tickets1", "tickets1"}});
    // The state reporter stands fourth on purpose for the tests: the totals are still right in the
    // properties, because its Pre order and not its place in this list puts it first.
    PurchaseReporter Purchases{
        {std::make_shared<AmplitudePurchaseReporter>(Amplitude),
         std::make_shared<FirebasePurchaseReporter>(Events),
         std::make_shared<AdjustPurchaseReporter>(Adjust, "buy001"),
         std::make_shared<StatePurchaseReporter>(State, Clock),
         std::make_shared<UserPropsPurchaseReporter>(State, Props, NetworksFilter::Except({"AppsFlyer"})),
         std::make_shared<FirstTimePurchaseReporter>(Reported, Events, NetworksFilter{"AppsFlyer"})},
        NetworksFilter::All()};
};

// Walks one purchase through every reporter. With equal store and dollar prices, all amounts are
// 4.99; the euro test below tells the two apart.
TEST_F(PurchasesTest, AFirstPurchaseInDollarsUpdatesTheTotalsThePropertiesAndTheRevenue) {
    Purchases.LogPurchase(Coins3(4.99, 4.99, "USD"));
    EXPECT_EQ(State->TotalInAppsCount, 1u);
    EXPECT_EQ(State->TotalCurrencySpent, Decimal::FromDouble(4.99));
    EXPECT_EQ(State->LastInAppTimeStamp, 1767225600);

    const auto product = Record.Lines("ProductAnalytics");
    // Two calls reach this service: the revenue entry, then one call that carries all three user
    // properties.
    ASSERT_EQ(product.size(), 2u);
    EXPECT_EQ(
        product[0].dump(),
        R"({"service":"ProductAnalytics","call":"LogRevenue","productId":"com.game.coins3","quantity":1,"price":4.99,"currency":"USD","revenueType":"InApp"})");
    EXPECT_EQ(product[1]["properties"].dump(),
              R"({"total_money_spent":4.99,"payment_count":1,"paying_user":true})");

    const auto mobile = Record.Lines("MobileAnalytics");
    // Three user properties, one call each, and then the purchase event. Property values arrive
    // here as text, so the flag is compared with "True", while the event keeps its value as a
    // number.
    ASSERT_EQ(mobile.size(), 4u);
    EXPECT_EQ(mobile[0]["value"], "4.99");
    EXPECT_EQ(mobile[1]["value"], "1");
    EXPECT_EQ(mobile[2]["value"], "True");
    EXPECT_EQ(mobile[3]["event"], "purchase");
    EXPECT_EQ(
        mobile[3]["parameters"].dump(),
        R"([{"name":"value","double":4.99},{"name":"currency","string":"USD"},{"name":"product_id","string":"com.game.coins3"}])");

    const auto attribution = Record.Lines("Attribution");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(attribution[0]["revenue"], (Json{{"amount", 4.99}, {"currency", "USD"}}));
    EXPECT_EQ(attribution[0]["productId"], "com.game.coins3");
}

// The second purchase has different store and dollar prices, which shows which of the two each
// receiver gets.
TEST_F(PurchasesTest, APurchaseInEurosCountsItsDollarsAndGivesTheAttributionTheEuroPrice) {
    Purchases.LogPurchase(Coins3(4.99, 4.99, "USD"));
    Purchases.LogPurchase(Coins3(5.49, 4.99, "EUR"));
    EXPECT_EQ(State->TotalInAppsCount, 2u);
    // 4.99 + 5.49 = 10.48: the total adds dollar values. Adding store prices would give 9.98.
    EXPECT_EQ(State->TotalCurrencySpent.ToString(), "10.48");
    const auto mobile = Record.Lines("MobileAnalytics");
    // The last mobile line is the second purchase's event, and its first parameter is the dollar
    // value.
    EXPECT_EQ(mobile.back()["parameters"][0], (Json{{"name", "value"}, {"double", 5.49}}));
    const auto attribution = Record.Lines("Attribution");
    ASSERT_EQ(attribution.size(), 2u);
    EXPECT_EQ(attribution[1]["revenue"], (Json{{"amount", 4.99}, {"currency", "EUR"}}));
    // A purchase leaves two lines at this service, revenue and properties, so index 2 is the
    // revenue entry of the second purchase.
    EXPECT_EQ(Record.Lines("ProductAnalytics")[2]["price"], 5.49);
}

TEST_F(PurchasesTest, TheFirstPurchaseEventAsksForTheAttributionNetworkAndSoStaysUnsent) {
    Purchases.LogPurchase(Coins3(4.99, 4.99, "USD"));
    for (const Json& line : Record.Lines()) {
        // Lines without an event field, such as property calls, read as an empty name and pass.
        EXPECT_NE(line.value("event", ""), "money3");
    }
    // Its filter refuses before the item is looked at, so it is not marked reported either.
    EXPECT_TRUE(Reported->ReportedNames().empty());
}

// Coins3 is in the table and gives its event once; Coins1 is not in the table and gives nothing
// even the first time.
TEST(ReportedPurchasesSetTest, ReportsAListedItemOnceAndForgetsOnReset) {
    ReportedPurchasesSet set(std::vector<std::pair<std::string, std::string>>{{"Coins3", "money3"}});
    EXPECT_EQ(set.Report("Coins3"), "money3");
    EXPECT_EQ(set.Report("Coins3"), std::nullopt);
    EXPECT_EQ(set.Report("Coins1"), std::nullopt);
    // Resetting to an empty list makes Coins3 count as not yet reported, so its event is given out
    // again.
    set.Reset({});
    EXPECT_EQ(set.Report("Coins3"), "money3");
}

// Follows the same data through a save, a new life, a load into fresh objects and a load from an
// empty save.
TEST(PurchasesSaveTest, TotalsAndReportedItemsAreSavedLoadedAndOutliveANewLife) {
    auto state = std::make_shared<PurchasesState>();
    state->RegisterInApp(Coins3(4.99, 4.99, "USD"), 1767225600);
    auto set = std::make_shared<ReportedPurchasesSet>(
        std::vector<std::pair<std::string, std::string>>{{"Coins3", "money3"}});
    // Called for its side effect: it marks Coins3 as reported, so there is a name to save.
    set->Report("Coins3");
    PurchasesStateSaveHandler stateHandler(state);
    ReportedPurchasesSaveHandler setHandler(set);
    SaveSystem::Json json = SaveSystem::Json::object();
    SaveSystem::JsonWriteValueContainer writer(json);
    stateHandler.Save(writer);
    setHandler.Save(writer);
    // Pins the saved keys and field names. Renaming one would leave existing saves unread, so a
    // change here is a change of the save format.
    EXPECT_EQ(
        json.dump(),
        R"({"PurchasesAnalytics":{"TotalCurrencySpent":4.99,"TotalInAppsCount":1,"LastInAppTimeStamp":1767225600},"ReportedPurchases":{"PurchasesNames":["Coins3"]}})");

    // A new life must not touch either object: the count stays 1 and Coins3 stays reported.
    stateHandler.Restart({});
    setHandler.Restart({});
    EXPECT_EQ(state->TotalInAppsCount, 1u);
    EXPECT_EQ(set->ReportedNames().size(), 1u);

    auto loadedState = std::make_shared<PurchasesState>();
    auto loadedSet = std::make_shared<ReportedPurchasesSet>(
        std::vector<std::pair<std::string, std::string>>{{"Coins3", "money3"}});
    const SaveSystem::JsonReadValueContainer reader(json);
    PurchasesStateSaveHandler(loadedState).Load(reader);
    ReportedPurchasesSaveHandler(loadedSet).Load(reader);
    EXPECT_EQ(loadedState->TotalCurrencySpent, Decimal::FromDouble(4.99));
    // The loaded set already holds Coins3, so a reload does not let the first-purchase event out
    // twice.
    EXPECT_EQ(loadedSet->Report("Coins3"), std::nullopt);

    // Loads an empty save into objects that already hold data. Both have to go back to their
    // starting state and not keep the old values: the count falls from 1 to 0 and Coins3 can be
    // reported again.
    const SaveSystem::Json empty = SaveSystem::Json::object();
    const SaveSystem::JsonReadValueContainer emptyReader(empty);
    PurchasesStateSaveHandler(loadedState).Load(emptyReader);
    ReportedPurchasesSaveHandler(loadedSet).Load(emptyReader);
    EXPECT_EQ(loadedState->TotalInAppsCount, 0u);
    EXPECT_EQ(loadedSet->Report("Coins3"), "money3");
}

// One impression of 0.002 dollars: four mobile analytics events, each scaled, and the
// attribution's ad revenue.
TEST_F(PurchasesTest, AnAdImpressionGivesItsFourScaledEventsAndTheAttributionRevenue) {
    // The attribution reporter adds no mobile line, so the four mobile lines match the four
    // Firebase reporters in order. The one without an event name falls back to ad_impression.
    std::vector<std::shared_ptr<Ads::IRevenueHandler>> handlers{
        std::make_shared<AdjustRevenueReporter>(Adjust),
        std::make_shared<FirebaseRevenueReporter>(Events, "AppLovin", std::nullopt, 1.0),
        std::make_shared<FirebaseRevenueReporter>(Events, "AppLovin", "reportRevenue", 1.0),
        std::make_shared<FirebaseRevenueReporter>(Events, "AppLovin", "reportRevenueX2", 2.0),
        std::make_shared<FirebaseRevenueReporter>(Events, "AppLovin", "reportRevenueHalf", 0.5)};
    const AdInfo info;
    for (const auto& handler : handlers) {
        handler->OnRewardedVideoRevenue(0.002, info);
    }
    const auto mobile = Record.Lines("MobileAnalytics");
    ASSERT_EQ(mobile.size(), 4u);
    // The multipliers are powers of two, so 2.0 * 0.002 and 0.5 * 0.002 are exactly the doubles
    // written as 0.004 and 0.001, and the dumped text can be compared.
    const std::vector<std::pair<std::string, double>> expected{{"ad_impression", 0.002},
                                                               {"reportRevenue", 0.002},
                                                               {"reportRevenueX2", 0.004},
                                                               {"reportRevenueHalf", 0.001}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(mobile[i]["event"], expected[i].first);
        EXPECT_EQ(mobile[i]["parameters"].dump(),
                  R"([{"name":"ad_platform","string":"AppLovin"},{"name":"ad_source","string":"Network"},)"
                  R"({"name":"ad_unit_name","string":"unit-1"},{"name":"ad_format","string":"REWARDED"},)"
                  R"({"name":"value","double":)" +
                      Json(expected[i].second).dump() + R"(},{"name":"currency","string":"USD"}])");
    }
    const auto attribution = Record.Lines("Attribution");
    ASSERT_EQ(attribution.size(), 1u);
    EXPECT_EQ(
        attribution[0].dump(),
        R"({"service":"Attribution","call":"TrackAdRevenue","source":"applovin_max_sdk","revenue":0.002,"currency":"USD","adNetwork":"Network"})");
}

TEST_F(PurchasesTest, TenRewardedVideosOfTheFirstWeekMakeOneSummedEvent) {
    FirebaseAccumulatedRevenueReporter(Events).Report(0.05, 10, 7);
    // The token table is empty, so this call ends without sending anything.
    AdjustAccumulatedRevenueReporter(Adjust, {}).Report(0.05, 10, 7);
    const auto lines = Record.Lines();
    // Lines are read for all services together, so a single line also proves that the attribution
    // service got nothing.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "reportRevenue_RV10_D7");
}

}  // namespace
}  // namespace Statistics
