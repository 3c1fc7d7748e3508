// One feature event with five parameters, as the game routes it: the user-properties front
// reporter, then each active service reporter, down to the desktop stand-ins that append it to
// their record file. Reported as the median time per event.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/routing/ReporterAdapter.h"
#include "analytics/services/AdjustReporter.h"
#include "analytics/services/AmplitudeReporter.h"
#include "analytics/services/FacebookReporter.h"
#include "analytics/services/FirebaseReporter.h"
#include "analytics/userprops/UserPropsFrontEventsReporter.h"
#include "frame/session/IRegionQuery.h"
#include "platform/Settings.h"
#include "platform/analytics/AttributionStandIn.h"
#include "platform/analytics/MobileAnalyticsStandIn.h"
#include "platform/analytics/ProductAnalyticsStandIn.h"
#include "platform/analytics/SocialAppEventsStandIn.h"

namespace {

using namespace Statistics;

// Fixed answers keep the region question constant on every run; only the Amplitude service is
// given this query.
class USRegion final : public IRegionQuery {
public:
    bool IsIPBased() const override { return true; }
    bool IsUSRegion() const override { return true; }
};

// Answers every variable with nullopt, so the settings built on it take nothing from the
// environment of the machine that runs the bench.
class NoEnvironment final : public platform::IEnvironment {
public:
    std::optional<std::string> Get(std::string_view) const override { return std::nullopt; }
};

void EventThroughTheFanOuts(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "lifesim-analytics-bench";
    // Clears what an interrupted run may have left, so the record does not start behind old lines.
    // A folder that does not exist is no error for remove_all.
    std::filesystem::remove_all(folder);
    auto record = std::make_shared<platform::AnalyticsRecord>(folder / "analytics.jsonl");
    const platform::Settings settings(folder / "settings.json", std::make_shared<NoEnvironment>());

    auto amplitude = std::make_shared<AmplitudeService>(
        std::make_shared<platform::ProductAnalyticsStandIn>(record),
        std::shared_ptr<IRegionQuery>(std::make_shared<USRegion>()), "0123456789abcdef0123456789abcdef");
    auto firebase = std::make_shared<FirebaseService>(
        std::make_shared<platform::MobileAnalyticsStandIn>(record, settings, nullptr), nullptr, 10);
    auto facebook = std::make_shared<FacebookService>(
        std::make_shared<platform::SocialAppEventsStandIn>(record, settings));
    auto adjust = std::make_shared<AdjustService>(
        std::make_shared<platform::AttributionStandIn>(record, settings), "abcdef123456");
    for (const std::shared_ptr<ProjectUtils::IService>& service :
         std::vector<std::shared_ptr<ProjectUtils::IService>>{amplitude, firebase, facebook, adjust}) {
        // Each service is initialised before any reporter is built on it or an event is sent. The
        // callback is empty because nothing here waits for it.
        service->Init([](ProjectUtils::IService&) {});
    }
    auto amplitudeReporter = std::make_shared<AmplitudeReporter>(amplitude);
    auto firebaseReporter = std::make_shared<FirebaseReporter>(firebase);
    // Takes the same two reporter objects that the events list below holds, so user properties and
    // events go through one Amplitude and one Firebase reporter.
    auto userProps = std::make_shared<UserPropsReporter>(
        std::vector<std::shared_ptr<IUserPropsReporter>>{amplitudeReporter, firebaseReporter},
        NetworksFilter::Except({"AppsFlyer"}));
    // Without sources there are no properties to gather, which leaves the event's own path as the
    // main cost.
    auto collector = std::make_shared<UserPropsCollector>(std::vector<std::shared_ptr<IUserPropsSource>>{});
    auto events = std::make_shared<EventsReporter>(
        std::vector<std::shared_ptr<IEventsReporter>>{
            amplitudeReporter, firebaseReporter, std::make_shared<FacebookReporter>(facebook),
            std::make_shared<AdjustReporter>(adjust, AdjustReporter::Tokens{}),
            std::make_shared<UserPropsFrontEventsReporter>(collector, userProps,
                                                           NetworksFilter::Except({"AppsFlyer"}))},
        NetworksFilter::Except({"AppsFlyer"}));
    ReporterAdapter reporter(events, userProps);

    // Built once outside the loop, so making the strings and the container is not timed. The
    // explicit std::string and std::uint32_t fix the type of each value; the five cover text, an
    // unsigned integer, a double and a bool.
    const IReporter::Parameters parameters{{"reason", std::string("Health")},
                                           {"age", std::uint32_t{42}},
                                           {"job", std::string("Job3.2")},
                                           {"money", 15250.5},
                                           {"hard_mode", false}};
    // The folder is not emptied between iterations, so the record keeps what earlier events
    // appended within the run.
    for (auto _ : state) {
        reporter.LogEvent("character_game_over", parameters);
    }
    // One event an iteration, so the items per second are events per second.
    state.SetItemsProcessed(state.iterations());
    std::filesystem::remove_all(folder);
}
// Each of the five repetitions calls the function anew, with the folder emptied and all services
// rebuilt. Only the aggregates over them are printed, the median among them.
BENCHMARK(EventThroughTheFanOuts)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
