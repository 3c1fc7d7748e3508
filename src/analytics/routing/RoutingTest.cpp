/*
 * Checks which reporters a report reaches, in what order and with what data. The fixture builds
 * the fan-outs from NamedReporter objects that write to one shared call log, so comparing that log
 * with a list checks both selection and order. Further tests cover a reporter that throws, a
 * report made from inside another, and the adapters in front of the fan-outs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/routing/AppsFlyerReporterAdapter.h"
#include "analytics/routing/EventsReporter.h"
#include "analytics/routing/PurchaseReporter.h"
#include "analytics/routing/ReporterAdapter.h"
#include "analytics/routing/UserPropsReporter.h"
#include "analytics/testing/NamedReporter.h"
#include "engine/Log.h"

namespace Statistics {
namespace {

using Testing::NamedReporter;
using Log = NamedReporter::Log;

// Adjust stands before Facebook here, while MakeEvents binds Facebook before Adjust. Known
// networks follow first appearance, so the expected lists differ between the fan-outs.
const NetworkList AllServices{"Amplitude", "Firebase", "Adjust", "Facebook"};

// The reporters of the game's wiring, in binding order, each writing its name when called.
class RoutingTest : public ::testing::Test {
protected:
    // A name made twice keeps only its newest reporter in the map: after MakeEvents and then
    // MakeUserProps, "Amplitude" means the one in the user-properties fan-out.
    std::shared_ptr<NamedReporter> Make(const std::string& name, int order, NetworkList networks) {
        auto reporter = std::make_shared<NamedReporter>(name, order, std::move(networks), Calls);
        Reporters[name] = reporter;
        return reporter;
    }

    // UserPropsFront stands last in the list but has order -1, so it is the sort that has to bring
    // it to the front.
    EventsReporter MakeEvents() {
        return EventsReporter({Make("Amplitude", 0, {"Amplitude"}), Make("Firebase", 0, {"Firebase"}),
                               Make("Facebook", 0, {"Facebook"}), Make("Adjust", 0, {"Adjust"}),
                               Make("DevelopmentLog", 0, AllServices), Make("UserPropsFront", -1, {})},
                              NetworksFilter::Except({"AppsFlyer"}));
    }
    UserPropsReporter MakeUserProps() {
        return UserPropsReporter({Make("Amplitude", 0, {"Amplitude"}), Make("Firebase", 0, {"Firebase"}),
                                  Make("DevelopmentLog", 0, AllServices)},
                                 NetworksFilter::Except({"AppsFlyer"}));
    }
    // Three reporters here declare no network. Only StatePurchase has order -1; the other two
    // share order 0 with the network reporters and keep their place among them.
    PurchaseReporter MakePurchases() {
        return PurchaseReporter(
            {Make("AmplitudePurchase", 0, {"Amplitude"}), Make("FirebasePurchase", 0, {"Firebase"}),
             Make("AdjustPurchase", 0, {"Adjust"}), Make("DevelopmentLog", 0, AllServices),
             Make("StatePurchase", -1, {}), Make("UserPropsPurchase", 0, {}),
             Make("FirstTimePurchase", 0, {})},
            NetworksFilter::All());
    }

    std::shared_ptr<Log> Calls = std::make_shared<Log>();
    std::map<std::string, std::shared_ptr<NamedReporter>> Reporters;
};

// The default filter leaves Amplitude, Firebase, Facebook and Adjust. Amplitude's turn brings
// UserPropsFront, Amplitude and DevelopmentLog; DevelopmentLog also declares the other three
// networks but is not called again for them.
TEST_F(RoutingTest, AnEventReachesTheFrontReporterThenEachServiceByFirstNetwork) {
    EventsReporter events = MakeEvents();
    const IReporter::Parameters parameters{{"job", std::string("Job1.1")}};
    events.LogEvent("character_new_job", &parameters);
    EXPECT_EQ(*Calls,
              (Log{"UserPropsFront", "Amplitude", "DevelopmentLog", "Firebase", "Facebook", "Adjust"}));
    // Every reporter gets the whole list and the map unchanged.
    EXPECT_EQ(Reporters["Adjust"]->LastNetworks,
              (NetworkList{"Amplitude", "Firebase", "Facebook", "Adjust"}));
    // Compares addresses, so a copy of the map made on the way would fail here.
    EXPECT_EQ(Reporters["Firebase"]->LastParameters, &parameters);
}

// DevelopmentLog is called because it declares Firebase among its networks, and UserPropsFront
// because it declares none.
TEST_F(RoutingTest, AMobileAnalyticsOnlyEventReachesItsServiceAndTheLog) {
    EventsReporter events = MakeEvents();
    events.LogEvent(Networks::Firebase, "purchase", nullptr);
    EXPECT_EQ(*Calls, (Log{"UserPropsFront", "Firebase", "DevelopmentLog"}));
    EXPECT_EQ(Reporters["Firebase"]->LastParameters, nullptr);
}

TEST_F(RoutingTest, UserPropertiesReachTheirThreeReporters) {
    UserPropsReporter props = MakeUserProps();
    // Amplitude and Firebase come from their own reporters; Adjust and Facebook are added by
    // DevelopmentLog, in the order of AllServices.
    EXPECT_EQ(props.KnownNetworks(), (NetworkList{"Amplitude", "Firebase", "Adjust", "Facebook"}));
    props.SetUserProps({{"money", 10.0}});
    EXPECT_EQ(*Calls, (Log{"Amplitude", "DevelopmentLog", "Firebase"}));
}

// In the first network's turn the reporters of order 0 keep their binding order, so DevelopmentLog
// comes before the two that declare no network. FirebasePurchase and AdjustPurchase were bound
// earlier than these but wait for the turn of their own network.
TEST_F(RoutingTest, APurchaseRunsTheStateFirstAndTheUniversalOnesAmongTheFirstNetwork) {
    PurchaseReporter purchases = MakePurchases();
    EXPECT_EQ(purchases.KnownNetworks(), (NetworkList{"Amplitude", "Firebase", "Adjust", "Facebook"}));
    purchases.LogPurchase(Product{"Coins3", "coins_3", {}, {}});
    EXPECT_EQ(*Calls, (Log{"StatePurchase", "AmplitudePurchase", "DevelopmentLog", "UserPropsPurchase",
                           "FirstTimePurchase", "FirebasePurchase", "AdjustPurchase"}));
}

// No reporter of this fan-out declares AppsFlyer, and DevelopmentLog's list lacks it too, so only
// the reporter without networks is left.
TEST_F(RoutingTest, TheAttributionNetworkReachesOnlyTheUniversalReporters) {
    EventsReporter events = MakeEvents();
    events.LogEvent(Networks::AppsFlyer, "quit_job", nullptr);
    EXPECT_EQ(*Calls, Log{"UserPropsFront"});
}

// The filter excludes all four known networks and the second call passes an empty list. Deliver
// returns in both cases before it looks up a reporter, which is why UserPropsFront stays silent as
// well.
TEST_F(RoutingTest, AFilterWithNoNetworkCallsNobodyNotEvenTheUniversalOnes) {
    EventsReporter events = MakeEvents();
    events.LogEvent(NetworksFilter::Except({"Amplitude", "Firebase", "Facebook", "Adjust"}), "x", nullptr);
    events.LogEvent(NetworkList{}, "y", nullptr);
    EXPECT_TRUE(Calls->empty());
}

// All four reporters declare no network, so the name "Any" reaches them all. Orders 1, 0, 0, -1
// put Early first and Late last, and B stays ahead of A because it was bound first.
TEST_F(RoutingTest, EqualOrdersKeepTheirBindingOrder) {
    EventsReporter events({Make("Late", 1, {}), Make("B", 0, {}), Make("A", 0, {}), Make("Early", -1, {})},
                          NetworksFilter::All());
    events.LogEvent(NetworkList{"Any"}, "x", nullptr);
    EXPECT_EQ(*Calls, (Log{"Early", "B", "A", "Late"}));
}

// A broken reporter is logged with the event's name and the report goes on to the next one; the
// feature that reported never sees the exception.
TEST_F(RoutingTest, AReporterThatThrowsIsLoggedAndTheNextOneIsStillCalled) {
    EventsReporter events = MakeEvents();
    // The reporter still appears in Calls below, since it writes its name before it throws.
    Reporters["Amplitude"]->Throws = true;
    std::vector<std::string> errors;
    const auto listener = engine::Log::AddListener([&errors](engine::LogType type, std::string_view message) {
        if (type == engine::LogType::Error) {
            errors.emplace_back(message);
        }
    });
    engine::Log::SetConsoleEnabled(false);
    EXPECT_NO_THROW(events.LogEvent("character_created", nullptr));
    engine::Log::SetConsoleEnabled(true);
    // The listener holds a reference to the local vector, so it has to go before the test returns,
    // which the ASSERT below may do early.
    engine::Log::RemoveListener(listener);
    EXPECT_EQ(*Calls,
              (Log{"UserPropsFront", "Amplitude", "DevelopmentLog", "Firebase", "Facebook", "Adjust"}));
    // One throwing reporter gives exactly one error, which must hold the readable class name and
    // the event's name in quotes.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NamedReporter"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"character_created\""), std::string::npos) << errors[0];
}

// A reporter that reports through the fan-out that is calling it would break the lookup it is
// part of: that inner report is dropped with an error and the outer one completes.
class ReentrantReporter final : public IEventsReporter {
public:
    int Order() const override { return 0; }
    const NetworkList& GetNetworks() const override { return m_Networks; }
    void LogEvent(const NetworkList&, std::string_view eventName, const IReporter::Parameters*) override {
        Names.emplace_back(eventName);
        // Reports again only for "outer". Were the inner report let through, it would show up in
        // Names once instead of recursing without end.
        if (Target && eventName == "outer") {
            Target->LogEvent("inner", nullptr);
        }
    }
    // A plain pointer, because the fan-out already shares ownership of this reporter and an owning
    // pointer back would form a cycle.
    EventsReporter* Target = nullptr;
    std::vector<std::string> Names;

private:
    NetworkList m_Networks{"Amplitude"};
};

TEST(RoutingReentranceTest, AReportFromInsideTheSameFanOutIsDropped) {
    auto reentrant = std::make_shared<ReentrantReporter>();
    EventsReporter events({reentrant}, NetworksFilter::All());
    reentrant->Target = &events;
    engine::Log::SetConsoleEnabled(false);
    events.LogEvent("outer", nullptr);
    engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(reentrant->Names, (std::vector<std::string>{"outer"}));
    // A second outer report gets through only if the first one cleared the delivering flag at its
    // end; Names then holds "outer" twice.
    events.LogEvent("outer", nullptr);
    EXPECT_EQ(reentrant->Names.size(), 2u);
}

TEST_F(RoutingTest, TheAdapterSendsFeatureReportsWithTheDefaultFilters) {
    auto events = std::make_shared<EventsReporter>(MakeEvents());
    auto props = std::make_shared<UserPropsReporter>(MakeUserProps());
    ReporterAdapter adapter(events, props);
    adapter.LogEvent("character_new_age", {{"age", std::uint32_t{19}}});
    // Facebook is made only by MakeEvents, so its map entry still points to the events reporter
    // after MakeUserProps has replaced others.
    EXPECT_EQ(Reporters["Facebook"]->LastEvent, "character_new_age");
    // The map passed above was a temporary and is gone by now, so the check compares values and
    // not the pointer.
    EXPECT_EQ(Reporters["Facebook"]->LastValues, (IReporter::Parameters{{"age", std::uint32_t{19}}}));
    // Both fan-outs write to the same log, so the names left by the event have to be removed
    // first.
    Calls->clear();
    adapter.SetUserProps({{"job", std::string("Job1.1")}});
    EXPECT_EQ(*Calls, (Log{"Amplitude", "DevelopmentLog", "Firebase"}));
}

TEST_F(RoutingTest, AttributionEventsGoToTheirNetworkWithTextParametersOrNone) {
    auto events = std::make_shared<EventsReporter>(MakeEvents());
    AppsFlyerReporterAdapter adapter(events, std::string(Networks::AppsFlyer));
    adapter.LogEvent("quit_job", {{"\tjob", "Job1.1"}});
    const auto& front = *Reporters["UserPropsFront"];
    // The default filter excludes AppsFlyer, so this name can only arrive because the adapter
    // passes its own network explicitly.
    EXPECT_EQ(front.LastNetworks, NetworkList{"AppsFlyer"});
    ASSERT_TRUE(front.LastValues);
    EXPECT_EQ(std::get<std::string>(front.LastValues->At("\tjob")), "Job1.1");
    adapter.LogEvent("tutorial_completion", {});
    // An empty map arrives as no parameters at all, not as an empty set of values.
    EXPECT_FALSE(Reporters["UserPropsFront"]->LastValues);
}

}  // namespace
}  // namespace Statistics
