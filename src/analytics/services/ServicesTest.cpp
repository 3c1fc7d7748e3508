/*
 * Runs the analytics services, reporters and diagnostics against clients that write each call they
 * receive to a shared record. A typical test builds a service on such a client, calls Init, sends
 * events through a reporter and compares the recorded lines by index. The record is often cleared
 * after Init so that the indexes start at the first call of interest. Tests of the time-out also
 * drive an engine by hand, so that a late answer can be placed at an exact second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analytics/services/AdjustCrossPromo.h"
#include "analytics/services/AdjustDiagnostics.h"
#include "analytics/services/AdjustReporter.h"
#include "analytics/services/AmplitudeDiagnostics.h"
#include "analytics/services/AmplitudeReporter.h"
#include "analytics/services/ByteBrewReporter.h"
#include "analytics/services/FacebookDiagnostics.h"
#include "analytics/services/FacebookReporter.h"
#include "analytics/services/FirebaseDiagnostics.h"
#include "analytics/services/FirebaseReporter.h"
#include "analytics/services/FirebaseUtils.h"
#include "analytics/testing/FixedRegion.h"
#include "analytics/testing/StandInRecord.h"
#include "engine/Engine.h"
#include "frame/Worker.h"
#include "platform/Settings.h"
#include "platform/analytics/AttributionStandIn.h"
#include "platform/analytics/GameAnalyticsStandIn.h"
#include "platform/analytics/MobileAnalyticsStandIn.h"
#include "platform/analytics/ProductAnalyticsStandIn.h"
#include "platform/analytics/SocialAppEventsStandIn.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/LogCapture.h"

namespace Statistics {
namespace {

using Json = nlohmann::ordered_json;
using Testing::FixedRegion;

// Gives a region query with fixed answers: whether the region came from the IP lookup, and whether
// it is the US.
di::Optional<IRegionQuery> Region(bool ipBased, bool us) {
    return std::shared_ptr<IRegionQuery>(std::make_shared<FixedRegion>(ipBased, us));
}

// GoogleTest builds a new fixture for each test, so the record and the completion count start
// empty every time.
class ServicesTest : public ::testing::Test {
protected:
    // Reads from a fake environment, so variables set on the machine that runs the tests cannot
    // change a result.
    platform::Settings NoSettings() {
        return platform::Settings(Record.Folder.Path() / "none.json",
                                  std::make_shared<platform::testing::FakeEnvironment>());
    }

    Testing::StandInRecord Record;
    int Completions = 0;
    // Counts calls instead of setting a flag, so a completion that is called twice fails a test
    // just as a missing one does. It holds the fixture's address and is of use only while the test
    // runs.
    ProjectUtils::IService::Completion Count = [this](ProjectUtils::IService&) { ++Completions; };
};

// One row of the region test: the first three flags are the input and Active is the expected
// state, true only when all three are true.
struct RegionCase {
    const char* Name;
    bool HasRegion;
    bool IPBased;
    bool US;
    bool Active;
};

class AmplitudeRegionTest : public ServicesTest, public ::testing::WithParamInterface<RegionCase> {};

// Completion is expected once in every row, because a service that stays inactive must still let
// start-up go on.
TEST_P(AmplitudeRegionTest, ActsOnlyForAUSRegionFromTheIPLookup) {
    const RegionCase& c = GetParam();
    auto service = std::make_shared<AmplitudeService>(
        std::make_shared<platform::ProductAnalyticsStandIn>(Record.Record),
        c.HasRegion ? Region(c.IPBased, c.US) : nullptr, "0123456789abcdef0123456789abcdef");
    service->Init(Count);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(service->IsInitialized(), c.Active);
    AmplitudeReporter reporter(service);
    const IReporter::Parameters parameters{{"age", std::uint32_t{18}}};
    reporter.LogEvent({"Amplitude"}, "character_new_age", &parameters);
    const auto lines = Record.Lines();
    // An inactive service must leave no trace at all: neither the start of its client nor the
    // event.
    if (!c.Active) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    // The three lines are the logging level, the start and the event; the level has to be set
    // before the start.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "SetVerboseLogging");
    EXPECT_EQ(lines[1]["call"], "Start");
    // Masking keeps the last four characters behind five asterisks, so a key ending in "cdef"
    // shows as "*****cdef".
    EXPECT_EQ(lines[1]["apiKey"], "*****cdef");
    // The age stays a JSON number here, whereas the game-analytics test expects it as text.
    EXPECT_EQ(lines[2]["properties"], (Json{{"age", 18}}));
}

// The third row shows that a US region known only from the device is not enough, and the fourth
// passes a null region query.
INSTANTIATE_TEST_SUITE_P(Cases, AmplitudeRegionTest,
                         ::testing::Values(RegionCase{"USFromTheIPLookup", true, true, true, true},
                                           RegionCase{"AnotherRegionFromTheIPLookup", true, true, false,
                                                      false},
                                           RegionCase{"USOnlyFromTheDevice", true, false, true, false},
                                           RegionCase{"NoRegionFeature", false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(ServicesTest, TheProductAnalyticsGetsTheRawMapOrNoneAndUserProperties) {
    auto service = std::make_shared<AmplitudeService>(
        std::make_shared<platform::ProductAnalyticsStandIn>(Record.Record), Region(true, true), "key");
    service->Init(Count);
    // Removes the lines written by Init, so index 0 below is the first event.
    Record.Clear();
    AmplitudeReporter reporter(service);
    reporter.LogEvent({"Amplitude"}, "slots", nullptr);
    reporter.SetUserProps({"Amplitude"}, {{"user_id", std::string("u")}, {"money", 10.5}});
    service->SetVerboseLogging(true);
    const auto lines = Record.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0]["properties"].is_null());
    // The text form is compared so that key order counts too. "user_id" is not renamed, since the
    // aliases belong to the mobile analytics service alone.
    EXPECT_EQ(lines[1]["properties"].dump(), R"({"user_id":"u","money":10.5})");
    EXPECT_EQ(lines[2]["verbose"], true);
}

// One row of the conversion test: the input value and the typed value that FirebaseUtils should
// make of it.
struct ConversionCase {
    const char* Name;
    UserPropValue Value;
    platform::IMobileAnalytics::Value Converted;
};

class FirebaseConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// Checks only the value half of the returned pair; the names have their own test below.
TEST_P(FirebaseConversionTest, TypesEachValueByTheServicesRule) {
    EXPECT_EQ(FirebaseUtils::Convert("key", GetParam().Value).second, GetParam().Converted);
}

// Expected integers are written as std::int64_t because booleans and both integer widths end in
// that type. The dot in "Job1.1" stays, since dots are replaced in names and not in values.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirebaseConversionTest,
    ::testing::Values(ConversionCase{"DoubleStaysFloating", 0.002, 0.002},
                      ConversionCase{"TrueIsOne", true, std::int64_t{1}},
                      ConversionCase{"FalseIsZero", false, std::int64_t{0}},
                      ConversionCase{"UnsignedIsLong", std::uint32_t{7}, std::int64_t{7}},
                      ConversionCase{"SignedLongIsLong", std::int64_t{-3}, std::int64_t{-3}},
                      ConversionCase{"TextStaysText", std::string("Job1.1"), std::string("Job1.1")},
                      ConversionCase{"DecimalIsText", Decimal::FromDouble(4.99), std::string("4.99")}),
    [](const auto& info) { return std::string(info.param.Name); });

// The first two names take the alias path and the third takes dot replacement. The last check goes
// through the overload for a key with a value, which converts its key in the same way.
TEST(FirebaseNamesTest, AliasesAndDotsFollowTheServicesNaming) {
    EXPECT_EQ(FirebaseUtils::Convert("user_id"), "UserId");
    EXPECT_EQ(FirebaseUtils::Convert("ad_reward"), "AdReward");
    EXPECT_EQ(FirebaseUtils::Convert("get_Job5.5"), "get_Job5_5");
    EXPECT_EQ(FirebaseUtils::Convert("character_new_job"), "character_new_job");
    EXPECT_EQ(FirebaseUtils::Convert("key", std::string("v")).first, "key");
}

// Adds an engine and a worker, so that the service's time-out runs on ticks that the test gives.
class FirebaseServiceTest : public ServicesTest {
protected:
    FirebaseServiceTest() {
        engine.GetScenes().Register("Game", [](engine::Scene&) {});
        engine.GetScenes().Load("Game");
        worker = ProjectUtils::Worker::Create(engine);
    }
    // The scheduler receives the delayed answer of the dependency check, so the test that passes
    // it decides when the check ends.
    std::shared_ptr<platform::MobileAnalyticsStandIn> Client(
        platform::MobileAnalyticsStandIn::Scheduler scheduler) {
        return std::make_shared<platform::MobileAnalyticsStandIn>(Record.Record, Settings,
                                                                  std::move(scheduler));
    }
    // Advances in steps of one second, so a test can look just before and just after the time-out
    // without really waiting.
    void Seconds(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Tick(1.0f);
        }
    }

    engine::Engine engine;
    std::shared_ptr<ProjectUtils::Worker> worker;
    // Sets the check's delay to 15, longer than the time-out of 10 that the tests pass. The record
    // lives in the base class, so its folder is ready when this member is built.
    platform::Settings Settings = platform::Settings(
        Record.Folder.Path() / "none.json",
        std::make_shared<platform::testing::FakeEnvironment>(
            std::initializer_list<std::pair<const std::string, std::string>>{
                {platform::Settings::EnvironmentVariableFor(platform::MobileAnalyticsStandIn::DelaySetting),
                 "15"}}));
};

// A check slower than the time-out lets start-up go on; its late success still activates the
// service, and events reach it only from then on.
TEST_F(FirebaseServiceTest, ASlowCheckEndsTheStartAtTheTimeOutAndActivatesLater) {
    // Keeps the check's answer until the test calls it; the requested delay is ignored, since only
    // the test's own order of steps matters.
    std::function<void()> answer;
    auto service = std::make_shared<FirebaseService>(
        Client([&answer](double, std::function<void()> call) { answer = std::move(call); }), worker, 10);
    service->Init(Count);
    FirebaseReporter reporter(service);
    // Sent while the check is still open, so it is dropped and must not turn up after activation
    // either.
    reporter.LogEvent({"Firebase"}, "early", nullptr);
    // Nine seconds are below the time-out of 10, so start-up must still be waiting.
    Seconds(9);
    EXPECT_EQ(Completions, 0);
    // Eleven seconds have now passed, so the timer has completed the start although the service is
    // still inactive.
    Seconds(2);
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(service->IsInitialized());
    ASSERT_TRUE(answer);
    answer();
    // The late answer finds the completion handler already emptied, so the count stays at 1 while
    // the service turns active.
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(service->IsInitialized());
    reporter.LogEvent({"Firebase"}, "late", nullptr);
    const auto events = Record.Lines();
    ASSERT_EQ(events.size(), 2u);  // the check and the late event
    EXPECT_EQ(events[1]["event"], "late");
}

// Makes the check answer "not available" through the environment. Start-up must complete as it
// does on success, only without activating the service.
TEST_F(FirebaseServiceTest, AFailedCheckLeavesItInactiveForTheRun) {
    platform::Settings failing(Record.Folder.Path() / "none.json",
                               std::make_shared<platform::testing::FakeEnvironment>(
                                   std::initializer_list<std::pair<const std::string, std::string>>{
                                       {platform::Settings::EnvironmentVariableFor(
                                            platform::MobileAnalyticsStandIn::AvailableSetting),
                                        "false"}}));
    auto service = std::make_shared<FirebaseService>(
        std::make_shared<platform::MobileAnalyticsStandIn>(Record.Record, failing, nullptr), worker, 10);
    service->Init(Count);
    // With no scheduler the answer comes inside Init, so completion is seen before any tick.
    EXPECT_EQ(Completions, 1);
    EXPECT_FALSE(service->IsInitialized());
    // Runs past the time-out of 10: the timer still fires, but its completion was used up by the
    // failed check.
    Seconds(11);
    EXPECT_EQ(Completions, 1);
}

TEST_F(ServicesTest, TheMobileAnalyticsGetsConvertedNamesTypedParametersAndTextProperties) {
    auto settings = NoSettings();
    // Passing no worker means that no timer is started, so completion here comes from the check
    // alone.
    auto service = std::make_shared<FirebaseService>(
        std::make_shared<platform::MobileAnalyticsStandIn>(Record.Record, settings, nullptr), nullptr, 10);
    service->Init(Count);
    Record.Clear();
    FirebaseReporter reporter(service);
    // An empty map is tried beside a null one because both must reach the client as an empty list.
    const IReporter::Parameters empty;
    const IReporter::Parameters parameters{{"total_money_spent", Decimal::FromDouble(4.99)},
                                           {"paying_user", true}};
    reporter.LogEvent({"Firebase"}, "get_Job5.5", nullptr);
    reporter.LogEvent({"Firebase"}, "tickets1", &empty);
    reporter.LogEvent({"Firebase"}, "x", &parameters);
    reporter.SetUserProps({"Firebase"}, {{"user_id", std::string("u")}, {"age", std::uint32_t{30}}});
    const auto lines = Record.Lines();
    // Three events and two user properties: the client writes one line for each property, although
    // they are sent in one call.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0]["event"], "get_Job5_5");
    EXPECT_EQ(lines[0]["parameters"], Json::array());
    // The result for the empty map, equal to the one for null above it.
    EXPECT_EQ(lines[1]["parameters"], Json::array());
    // The decimal arrives as the string "4.99" and true as the integer 1, in the order of the map.
    EXPECT_EQ(lines[2]["parameters"].dump(),
              R"([{"name":"total_money_spent","string":"4.99"},{"name":"paying_user","long":1}])");
    // The alias applies to property names as well, so "user_id" is recorded as "UserId".
    EXPECT_EQ(lines[3].dump(),
              R"({"service":"MobileAnalytics","call":"SetUserProperty","name":"UserId","value":"u"})");
    // The age was given as an integer, but properties are sent as text.
    EXPECT_EQ(lines[4]["value"], "30");
}

TEST_F(ServicesTest, TheSocialServiceActivatesUnlessPausedAndTakesEventsOnly) {
    auto settings = NoSettings();
    auto client = std::make_shared<platform::SocialAppEventsStandIn>(Record.Record, settings);
    auto service = std::make_shared<FacebookService>(client);
    FacebookReporter reporter(service);
    // Sent before Init, so it must be missing from the record.
    reporter.LogEvent({"Facebook"}, "before", nullptr);
    service->Init(Count);
    EXPECT_EQ(Completions, 1);
    // Pausing only sets a flag and calls nothing on the client, so it adds no line.
    service->OnPauseSession();
    service->OnResumeSession(ProjectUtils::SessionStatus::SessionResumed);
    reporter.LogEvent({"Facebook"}, "character_created", nullptr);
    const auto lines = Record.Lines();
    // The start, its activation, the activation on resume and the one event sent after Init.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["call"], "Init");
    EXPECT_EQ(lines[1]["call"], "ActivateApp");
    EXPECT_EQ(lines[2]["call"], "ActivateApp");
    EXPECT_EQ(lines[3]["event"], "character_created");
}

// Events go out by token, so one reporter gets a table that lists the event and the other gets an
// empty table.
TEST_F(ServicesTest, TheAttributionServiceTakesOnlyEventsOfItsTokenTable) {
    auto settings = NoSettings();
    auto service = std::make_shared<AdjustService>(
        std::make_shared<platform::AttributionStandIn>(Record.Record, settings), "abcdef123456");
    AdjustReporter listed(service, {{"tutorial_completion", "tok001"}});
    AdjustReporter unlisted(service, {});
    // Comes before Init, so it is dropped even though its event has a token.
    listed.LogEvent({"Adjust"}, "tutorial_completion", nullptr);
    // Set before Init on purpose: the level has to be remembered and handed over with the start,
    // as the "logLevel" field below shows.
    service->SetVerboseLogging(true);
    service->Init(Count);
    const IReporter::Parameters parameters{{"step", std::uint32_t{3}}};
    listed.LogEvent({"Adjust"}, "tutorial_completion", &parameters);
    unlisted.LogEvent({"Adjust"}, "tutorial_completion", &parameters);
    const auto lines = Record.Lines();
    // Only the start and the listed event remain; the reporter with the empty table adds nothing.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0].dump(),
        R"({"service":"Attribution","call":"Start","appToken":"*****3456","environment":"production","logLevel":"Verbose","allowSuppressLogLevel":false})");
    // The token is masked like a key: "tok001" keeps its last four characters.
    EXPECT_EQ(lines[1]["token"], "*****k001");
    // Callback parameters are sent as text, so the number 3 arrives as "3".
    EXPECT_EQ(lines[1]["callbackParameters"], (Json{{"step", "3"}}));
}

TEST_F(ServicesTest, TheCrossPromotionDoesNothingBeforeTheAttributionStartsAndNeverOpensThePage) {
    auto settings = NoSettings();
    auto service = std::make_shared<AdjustService>(
        std::make_shared<platform::AttributionStandIn>(Record.Record, settings), "abcdef123456");
    AdjustCrossPromo promo(service, "promo1", "CrossPromoStoreHost", "store.example");
    // The service is not started yet, so the call must leave the record empty.
    promo.OpenStore(AdjustCrossPromo::CrossPromoApp::Pellwick);
    EXPECT_TRUE(Record.Lines().empty());
    service->Init(Count);
    Record.Clear();
    promo.ReportImpression(AdjustCrossPromo::CrossPromoApp::Pellwick);
    promo.OpenStore(AdjustCrossPromo::CrossPromoApp::Pellwick);
    const auto lines = Record.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["callbackParameters"].dump(),
              R"({"pellwick_app_id":"com.vosk.lumq","campaign":"Pellwick Cross Promo Campaign"})");
    // The host was given without a scheme, and the address gets https in front of it.
    EXPECT_EQ(lines[1]["address"], "https://store.example/store/apps/details?id=com.vosk.lumq");
}

// The store's host follows the rule of every server host: a refused one is logged by its setting
// and leaves the page without a host, as an empty one does.
TEST_F(ServicesTest, TheCrossPromotionsStoreHostFollowsTheHostRule) {
    // One row: the host as set, the address expected from it and whether the log should name the
    // setting as refused.
    struct Case {
        const char* Host;
        const char* Address;
        bool Refused;
    };
    const Case cases[] = {
        {"store.example", "https://store.example/store/apps/details?id=com.vosk.lumq", false},
        {"https://store.example/", "https://store.example/store/apps/details?id=com.vosk.lumq", false},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/store/apps/details?id=com.vosk.lumq", false},
        {"", "/store/apps/details?id=com.vosk.lumq", false},
        {"http://store.example", "/store/apps/details?id=com.vosk.lumq", true},
        {"ftp://store.example", "/store/apps/details?id=com.vosk.lumq", true},
        {"evil.example/x?id=", "/store/apps/details?id=com.vosk.lumq", true},
        {"user@store.example", "/store/apps/details?id=com.vosk.lumq", true},
    };
    for (const Case& c : cases) {
        // Created before the cross-promotion object, so a refusal is caught whether it is logged
        // on construction or on opening the store.
        platform::testing::LogCapture log;
        auto settings = NoSettings();
        auto service = std::make_shared<AdjustService>(
            std::make_shared<platform::AttributionStandIn>(Record.Record, settings), "abcdef123456");
        service->Init(Count);
        AdjustCrossPromo promo(service, "promo1", "CrossPromoStoreHost", c.Host);
        Record.Clear();
        promo.OpenStore(AdjustCrossPromo::CrossPromoApp::Pellwick);
        const auto lines = Record.Lines();
        ASSERT_EQ(lines.size(), 2u) << c.Host;
        // The host is added to the message because all rows share this line, and a failure would
        // not show which row it came from.
        EXPECT_EQ(lines[1]["address"], c.Address) << c.Host;
        // Compared in both directions: an accepted host must not be logged, and neither must the
        // empty one, although its address lacks a host too.
        EXPECT_EQ(log.Contains("Server host setting CrossPromoStoreHost"), c.Refused) << c.Host;
    }
}

TEST_F(ServicesTest, TheGameAnalyticsTakesEventsOnceItsLibraryIsUpWithTextValues) {
    auto service =
        std::make_shared<ByteBrewService>(std::make_shared<platform::GameAnalyticsStandIn>(Record.Record));
    ByteBrewReporter reporter(service);
    // The library is not up before Init, so this event is dropped and not sent later.
    reporter.LogEvent({"ByteBrew"}, "early", nullptr);
    service->Init(Count);
    EXPECT_EQ(Completions, 1);
    const IReporter::Parameters parameters{{"age", std::uint32_t{3}}, {"won", true}};
    reporter.LogEvent({"ByteBrew"}, "slots", nullptr);
    reporter.LogEvent({"ByteBrew"}, "x2_money", &parameters);
    const auto lines = Record.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "Initialize");
    // Comparing the whole line shows that an event without parameters has no "parameters" field at
    // all.
    EXPECT_EQ(lines[1].dump(), R"({"service":"GameAnalytics","call":"NewCustomEvent","event":"slots"})");
    // Both values are text, with the boolean in its capitalized form.
    EXPECT_EQ(lines[2]["parameters"].dump(), R"({"age":"3","won":"True"})");
}

// The development tools see each service's state and never a key in clear.
TEST_F(ServicesTest, TheDiagnosticsShowEachServiceWithItsKeyMasked) {
    auto settings = NoSettings();
    // Needs a US region from the IP lookup; with any other the service would stay inactive and
    // fail the check in the loop below.
    auto amplitude =
        std::make_shared<AmplitudeService>(std::make_shared<platform::ProductAnalyticsStandIn>(Record.Record),
                                           Region(true, true), "0123456789abcdef0123456789abcdef");
    // Without a scheduler the check answers inside Init, so this service is active as soon as the
    // loop has started it.
    auto firebase = std::make_shared<FirebaseService>(
        std::make_shared<platform::MobileAnalyticsStandIn>(Record.Record, settings, nullptr), nullptr, 10);
    auto adjust = std::make_shared<AdjustService>(
        std::make_shared<platform::AttributionStandIn>(Record.Record, settings), "abcdef123456");
    auto facebook = std::make_shared<FacebookService>(
        std::make_shared<platform::SocialAppEventsStandIn>(Record.Record, settings));
    // The order fixes the indexes used below: 0 Amplitude, 1 Firebase, 2 Adjust, 3 Facebook.
    const std::vector<std::shared_ptr<IDiagnostics>> entries{
        std::make_shared<AmplitudeDiagnostics>(amplitude, nullptr),
        std::make_shared<FirebaseDiagnostics>(firebase), std::make_shared<AdjustDiagnostics>(adjust),
        std::make_shared<FacebookDiagnostics>(facebook)};
    // Looked at before any Init, so that the same entries can be seen to follow their services
    // from inactive to active.
    EXPECT_FALSE(entries[0]->IsInitialized());
    EXPECT_EQ(entries[1]->SdkKey(), std::nullopt);  // no app while inactive
    for (const auto& service :
         std::vector<std::shared_ptr<ProjectUtils::IService>>{amplitude, firebase, adjust, facebook}) {
        service->Init(Count);
    }
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        names.push_back(entry->Name());
        EXPECT_TRUE(entry->IsInitialized()) << entry->Name();
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Amplitude", "Firebase", "Adjust", "Facebook"}));
    EXPECT_EQ(entries[0]->SdkKey(), "*****cdef");
    EXPECT_EQ(entries[2]->SdkKey(), "*****3456");
    // The filter is fixed text, whereas the social entry has none.
    EXPECT_EQ(entries[1]->GetLogsFilter(), "FA");
    EXPECT_EQ(entries[3]->GetLogsFilter(), std::nullopt);
    EXPECT_TRUE(entries[0]->IsLogsAvailable());
    entries[1]->SetVerboseLogging(true);
    // The switch reaches the client at once, so its call is the last line of the record.
    EXPECT_EQ(Record.Lines().back().dump(),
              R"({"service":"MobileAnalytics","call":"SetLogLevel","level":"Verbose"})");
}

}  // namespace
}  // namespace Statistics
