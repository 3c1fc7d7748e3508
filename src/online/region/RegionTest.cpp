#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "frame/Worker.h"
#include "frame/save/SaveJson.h"
#include "frame/save/ValueContainers.h"
#include "online/region/RegionLoader.h"
#include "online/region/RegionManager.h"
#include "online/region/RegionSaver.h"
#include "online/region/RegionService.h"
#include "online/region/RegionUserProps.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/StandinServer.h"
#include "util/web/testing/FakeWebTransport.h"

namespace ProjectUtils {
namespace {

struct BodyCase {
    // Also becomes part of the test's name, so it must be unique in its suite and hold only
    // letters, digits and underscores.
    const char* Label;
    const char* Body;
    // None means the reply is rejected; an empty string means it was accepted but names no
    // country.
    std::optional<std::string> Code;
};

// GoogleTest finds this by argument lookup and prints the label in place of the struct's raw
// bytes.
void PrintTo(const BodyCase& c, std::ostream* out) {
    *out << c.Label;
}

class GeoReplyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(GeoReplyTest, OnlyAWellFormedReplyWithStatusZeroAndDataGivesItsCode) {
    EXPECT_EQ(RegionLoader::ReadCountryCode(GetParam().Body), GetParam().Code);
}

// The rejected bodies differ from a good one in a single respect where they can, and many still
// carry "US", so a check that is skipped shows up as a code instead of none. The two out-of-range
// statuses of 4294967296 and its negative have 32 zero low bits: cut down to an int they would
// read as 0, a success.
INSTANTIATE_TEST_SUITE_P(
    Bodies, GeoReplyTest,
    ::testing::Values(
        BodyCase{"good", R"({"Status":0,"Error":"","Data":{"countryCode":"DE"}})", "DE"},
        BodyCase{"lowerCaseAsGiven", R"({"Status":0,"Data":{"countryCode":"us"}})", "us"},
        BodyCase{"emptyCode", R"({"Status":0,"Error":"","Data":{"countryCode":""}})", ""},
        BodyCase{"dataWithoutCode", R"({"Status":0,"Data":{}})", ""},
        BodyCase{"noData", R"({"Status":0,"Error":""})", std::nullopt},
        BodyCase{"nullData", R"({"Status":0,"Data":null})", std::nullopt},
        BodyCase{"statusOne", R"({"Status":1,"Error":"busy","Data":{"countryCode":"US"}})", std::nullopt},
        BodyCase{"dataText", R"({"Status":0,"Data":"US"})", std::nullopt},
        BodyCase{"codeNumber", R"({"Status":0,"Data":{"countryCode":840}})", std::nullopt},
        BodyCase{"statusText", R"({"Status":"0","Data":{"countryCode":"US"}})", std::nullopt},
        BodyCase{"status2To32", R"({"Status":4294967296,"Data":{"countryCode":"US"}})", std::nullopt},
        BodyCase{"statusBelowInt", R"({"Status":-4294967296,"Data":{"countryCode":"US"}})", std::nullopt},
        BodyCase{"statusHuge", R"({"Status":1e300,"Data":{"countryCode":"US"}})", std::nullopt},
        BodyCase{"array", R"([{"countryCode":"US"}])", std::nullopt},
        BodyCase{"html", "<html><body>502</body></html>", std::nullopt}, BodyCase{"empty", "", std::nullopt},
        BodyCase{"truncated", R"({"Status":0,"Data":{"countryCode":"U)", std::nullopt}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(RegionLoaderTest, AReplyNestedDeeperThanARepliesMayGivesNothing) {
    // The brackets balance and sit in a member the reader does not look at, so the depth alone can
    // cause the rejection; otherwise the result would be "US".
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    EXPECT_EQ(
        RegionLoader::ReadCountryCode(R"({"Status":0,"Data":{"countryCode":"US","More":)" + deep + "}}"),
        std::nullopt);
}

TEST(RegionLoaderTest, TheUrlIsTheHostAndThePathUnderTheHostRule) {
    EXPECT_EQ(RegionLoader::UrlFor(""), "");
    EXPECT_EQ(RegionLoader::UrlFor("geo.example.com"), "https://geo.example.com/geoip");
    EXPECT_EQ(RegionLoader::UrlFor("http://127.0.0.1:8080"), "http://127.0.0.1:8080/geoip");
    // The refused host gives the same empty URL as no host at all, so the loader needs just one
    // check for both.
    EXPECT_EQ(RegionLoader::UrlFor("http://geo.example.com"), "") << "plain http only to this computer";
}

TEST(RegionLoaderTest, AGetWithTheTimeOutAndWithoutAHostNoneAtOnce) {
    auto transport = std::make_shared<testing::FakeWebTransport>();
    // The URL goes in directly, without UrlFor, which would refuse plain http to a host such as
    // this.
    RegionLoader loader(transport, "http://host/geoip", RegionLoader::TimeoutInSeconds);
    std::vector<std::optional<std::string>> answers;
    auto operation = loader.Load([&](std::optional<std::string> code) { answers.push_back(code); });
    ASSERT_EQ(transport->Sent.size(), 1u);
    EXPECT_EQ(transport->Sent[0].Method, "GET");
    EXPECT_FALSE(transport->Sent[0].Body);
    EXPECT_EQ(transport->Sent[0].Timeout, std::chrono::seconds(10));
    EXPECT_FALSE(operation->IsDone());
    // The HTTP status 500 is deliberate: the body alone decides, so "FR" is still expected below.
    transport->Reply(500, R"({"Status":0,"Data":{"countryCode":"FR"}})");
    EXPECT_TRUE(operation->IsDone());

    // This loader shares the transport with the first, so a count that stays at 1 proves that it
    // sent nothing.
    RegionLoader none(transport, "", RegionLoader::TimeoutInSeconds);
    // The operation is already done when Load returns, as the completion has run inside the call.
    EXPECT_TRUE(none.Load([&](std::optional<std::string> code) { answers.push_back(code); })->IsDone());
    EXPECT_EQ(transport->Sent.size(), 1u);
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{"FR", std::nullopt}));

    // One request at a time: the newer drops the older, which is done and never answered.
    answers.clear();
    auto older = loader.Load([&](std::optional<std::string> code) { answers.push_back(code); });
    auto newer = loader.Load([&](std::optional<std::string> code) { answers.push_back(code); });
    EXPECT_TRUE(older->IsDone());
    EXPECT_EQ(transport->RunningCount(), 1u);
    // Only the newer request is left to time out. The single none in the answers comes from it; a
    // second one would mean that the dropped request had been answered too.
    transport->TimeOut();
    EXPECT_TRUE(newer->IsTimedOut());
    EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
}

// The region over a transport the test answers, saved through the game's containers.
class RegionManagerTest : public ::testing::Test {
protected:
    // Each manager gets a loader of its own, but all of them send through the fixture's transport,
    // where the test can count and answer the requests.
    std::shared_ptr<RegionManager> MakeManager(std::string deviceRegion) {
        return std::make_shared<RegionManager>(
            std::make_shared<RegionLoader>(Transport, "http://host/geoip", RegionLoader::TimeoutInSeconds),
            std::move(deviceRegion));
    }
    // Loads a save object into the manager, asks the server and answers with the body (none: the
    // connection fails).
    void Start(RegionManager& manager, const SaveSystem::Json& save, std::optional<std::string> body) {
        // The empty deleter makes a shared pointer that does not own the manager: the caller keeps
        // ownership, and the saver's end must not delete it.
        RegionSaver saver(std::shared_ptr<RegionManager>(&manager, [](RegionManager*) {}));
        // The save is loaded before the request, as the restored region must be in place for the
        // answer to replace or leave.
        saver.Load(SaveSystem::JsonReadValueContainer(save));
        bool done = false;
        manager.LoadIPBasedRegion([&] { done = true; });
        // A failed ASSERT returns from this helper only, not from the test that called it, which
        // is also why Start returns void.
        ASSERT_FALSE(done);
        if (body) {
            Transport->Reply(200, *body);
        } else {
            Transport->Complete({platform::WebTransferOutcome::ConnectionError, 0, "", "refused"});
        }
        ASSERT_TRUE(done);
    }
    // Writes through a new saver into an empty container, so a key found in the result can only
    // come from this save.
    static SaveSystem::Json Saved(std::shared_ptr<RegionManager> manager) {
        SaveSystem::JsonWriteValueContainer container;
        RegionSaver(std::move(manager)).Save(container);
        return container.GetRoot();
    }
    static std::string Props(RegionUserProps& props, std::string_view key) {
        Statistics::UserProps values;
        props.GetUserProps(values);
        // Throws if the property holds another type than text, which fails the test.
        return std::get<std::string>(values.At(key));
    }

    std::shared_ptr<testing::FakeWebTransport> Transport = std::make_shared<testing::FakeWebTransport>();
};

TEST_F(RegionManagerTest, AFirstStartWithoutNetworkKnowsOnlyTheDeviceAndSavesNothing) {
    auto manager = MakeManager("DE");
    // No body makes the connection fail, and the empty save restores nothing, so the device's
    // region is all that is left.
    Start(*manager, SaveSystem::Json::object(), std::nullopt);
    EXPECT_FALSE(manager->IsIPBased());
    EXPECT_EQ(manager->GetRegion(), "DE");
    EXPECT_FALSE(Saved(manager).contains("RegionInfo"));
    RegionUserProps props(manager);
    // The property says "Unknown" although GetRegion answers "DE": the device's region is not
    // passed off as an IP-based one.
    EXPECT_EQ(Props(props, RegionUserProps::IPBasedRegionProperty), "Unknown");
    EXPECT_EQ(Props(props, RegionUserProps::DeviceRegionProperty), "DE");
}

// One start: what was saved and what the server replies go in, and what the manager then answers
// and saves comes out.
struct RegionCase {
    const char* Label;
    const char* Saved;  // the "RegionInfo" code, or none
    // None makes the connection fail, which is not the same as a reply with an empty code or an
    // error status.
    std::optional<std::string> Reply;
    const char* DeviceRegion;
    bool IPBased;
    // Independent of IPBased: the US question falls back to the device's region, so a device set
    // to "US" gives true here with IPBased false. Who needs an IP-based "US" must ask both.
    bool US;
    const char* Region;
    const char* NextSave;  // none: the key is absent
};

void PrintTo(const RegionCase& c, std::ostream* out) {
    *out << c.Label;
}

// Takes the parameter through WithParamInterface, because TestWithParam would bring in a second
// Test base beside the fixture's.
class RegionCaseTest : public RegionManagerTest, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(RegionCaseTest, TheRegionTheUSQuestionAndTheNextSave) {
    const RegionCase& c = GetParam();
    SaveSystem::Json save = SaveSystem::Json::object();
    // A null pointer leaves the key out, while an empty string saves an empty code; the two take
    // different paths through the saver and must end alike.
    if (c.Saved != nullptr) {
        save["RegionInfo"] = {{"Code", c.Saved}};
    }
    auto manager = MakeManager(c.DeviceRegion);
    Start(*manager, save, c.Reply);
    EXPECT_EQ(manager->IsIPBased(), c.IPBased);
    EXPECT_EQ(manager->IsUSRegion(), c.US);
    EXPECT_EQ(manager->GetRegion(), c.Region);
    const SaveSystem::Json next = Saved(manager);
    if (c.NextSave != nullptr) {
        // Compares the whole record, so an extra field would fail as well as a wrong code.
        EXPECT_EQ(next.at("RegionInfo"), SaveSystem::Json({{"Code", c.NextSave}}));
    } else {
        EXPECT_FALSE(next.contains("RegionInfo"));
    }
}

// In savedUSAndAReplyOfDE the restored "US" gives way to the answer "DE", though the device says
// "US", and "DE" is saved next. In aSavedEmptyCodeIsNone the manager ignores the restored "", the
// request fails, the region falls back to the device's "DE" and the next save has no key. An empty
// code or an error reply leaves the saved region alone, so one bad answer does not lose what an
// earlier run learned.
INSTANTIATE_TEST_SUITE_P(
    Cases, RegionCaseTest,
    ::testing::Values(
        RegionCase{"savedUSAndAFailedRequest", "US", std::nullopt, "DE", true, true, "US", "US"},
        RegionCase{"savedUSAndAReplyOfDE", "US", R"({"Status":0,"Data":{"countryCode":"DE"}})", "US", true,
                   false, "DE", "DE"},
        RegionCase{"anEmptyCodeLeavesTheSavedOne", "FR", R"({"Status":0,"Data":{"countryCode":""}})", "US",
                   true, false, "FR", "FR"},
        RegionCase{"anErrorReplyLeavesTheSavedOne", "US", R"({"Status":1,"Data":{"countryCode":"DE"}})", "DE",
                   true, true, "US", "US"},
        RegionCase{"deviceUSAloneIsNotIPBased", nullptr, std::nullopt, "US", false, true, "US", nullptr},
        RegionCase{"lowerCaseUSIsNotUS", nullptr, R"({"Status":0,"Data":{"countryCode":"us"}})", "US", true,
                   false, "us", "us"},
        RegionCase{"aSavedEmptyCodeIsNone", "", std::nullopt, "DE", false, false, "DE", nullptr},
        RegionCase{"aFirstReplyOfUS", nullptr, R"({"Status":0,"Data":{"countryCode":"US"}})", "DE", true,
                   true, "US", "US"}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST_F(RegionManagerTest, TheRequestIsMadeOnceARunAndALaterRestoreChangesNothing) {
    auto manager = MakeManager("DE");
    Start(*manager, SaveSystem::Json::object(), R"({"Status":0,"Data":{"countryCode":"GB"}})");
    bool again = false;
    // The second call completes inside the call and sends nothing, hence the count of 1 below.
    manager->LoadIPBasedRegion([&] { again = true; });
    EXPECT_TRUE(again) << "told at once";
    EXPECT_EQ(Transport->Sent.size(), 1u);
    // Restoring after the answer is the reverse of the usual order; the manager keeps "GB", so a
    // late load cannot undo a newer answer.
    manager->RestoreIPBasedRegion("US");
    EXPECT_EQ(manager->GetRegion(), "GB") << "a known region is not replaced by a saved one";
}

TEST_F(RegionManagerTest, TheUserPropertiesChangeWhenTheRegionIsLearned) {
    auto manager = MakeManager("DE");
    RegionUserProps props(manager);
    // Makes the present state the baseline, so that the change seen below can only come from the
    // reply.
    props.Reset();
    EXPECT_FALSE(props.WasChanged());
    // An empty completion is allowed: the manager tests it before calling, and the answer still
    // sets the region.
    manager->LoadIPBasedRegion({});
    Transport->Reply(200, R"({"Status":0,"Data":{"countryCode":"US"}})");
    EXPECT_TRUE(props.WasChanged());
    EXPECT_EQ(Props(props, RegionUserProps::IPBasedRegionProperty), "US");
    // Reporting moves the baseline to "US", so the same region is not announced as a change again.
    props.MarkAsReported();
    EXPECT_FALSE(props.WasChanged());
}

TEST_F(RegionManagerTest, TheServiceIsOfGroupZeroAndCompletesOnceWhenTheRequestEnds) {
    auto manager = MakeManager("DE");
    // No worker is given, so there is no wait to end start-up early: only the end of the request
    // can complete the service.
    Statistics::RegionService service(manager);
    EXPECT_EQ(service.Order(), 0);
    int completions = 0;
    service.Init([&](IService& done) {
        EXPECT_EQ(&done, &service);
        ++completions;
    });
    EXPECT_EQ(completions, 0) << "the next group waits for the reply";
    // A time-out ends the request as an answer would: the service completes, with no region
    // learned.
    Transport->TimeOut();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(manager->IsIPBased());
}

// Start-up with a worker: the later services wait for the reply, or for two seconds on the
// engine's real-time clock at most; a reply that comes later still sets the region.
class RegionServiceWaitTest : public RegionManagerTest {
protected:
    RegionServiceWaitTest() {
        // The scene is empty and loaded before the worker is created on the engine.
        Engine.GetScenes().Register("A", [](engine::Scene&) {});
        Engine.GetScenes().Load("A");
        Worker = Worker::Create(Engine);
    }
    // Ticks whole frames until the clock has passed the end, so it may overshoot by up to one
    // frame of 1/60 s, about 0.017 s. The tests keep margins of 0.1 s around the wait for that
    // reason.
    void TickSeconds(double seconds) {
        const double end = Engine.GetTime().GetRealtimeSinceStartup() + seconds;
        while (Engine.GetTime().GetRealtimeSinceStartup() < end) {
            Engine.Tick(1.0f / 60);
        }
    }

    // Declared before the worker, so it is destroyed after it: members go in reverse order.
    engine::Engine Engine;
    std::shared_ptr<ProjectUtils::Worker> Worker;
};

TEST_F(RegionServiceWaitTest, ASilentServerHoldsTheStartTwoSecondsAndItsLateAnswerStillLands) {
    auto manager = MakeManager("DE");
    SaveSystem::Json save = SaveSystem::Json::object();
    save["RegionInfo"] = {{"Code", "US"}};
    // A passing saver is enough, as the restored region lives in the manager.
    RegionSaver(manager).Load(SaveSystem::JsonReadValueContainer(save));
    Statistics::RegionService service(manager, di::Optional<ProjectUtils::Worker>(Worker));
    int completions = 0;
    service.Init([&](IService& done) {
        EXPECT_EQ(&done, &service);
        ++completions;
    });
    // Stops at about 1.9 s, just short of the 2 s wait; the 0.2 s that follow bring the clock to
    // about 2.1 s, just past it.
    TickSeconds(Statistics::RegionService::MaxStartupWait - 0.1);
    EXPECT_EQ(completions, 0) << "the reply may still come";
    TickSeconds(0.2);
    EXPECT_EQ(completions, 1) << "start-up goes on with the region it has";
    EXPECT_EQ(manager->GetRegion(), "US");
    EXPECT_EQ(Transport->RunningCount(), 1u) << "the request goes on";

    // The late answer runs CallCompletion again, but the wait has already taken the handler. So
    // the count stays at 1, while the manager still replaces the restored "US" with "FR" and saves
    // it.
    Transport->Reply(200, R"({"Status":0,"Data":{"countryCode":"FR"}})");
    TickSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager->GetRegion(), "FR");
    EXPECT_EQ(Saved(manager).at("RegionInfo"), SaveSystem::Json({{"Code", "FR"}}));
}

TEST_F(RegionServiceWaitTest, AnAnswerWithinTheWaitCompletesAtOnceAndOnlyOnce) {
    auto manager = MakeManager("DE");
    Statistics::RegionService service(manager, di::Optional<ProjectUtils::Worker>(Worker));
    int completions = 0;
    service.Init([&](IService&) { ++completions; });
    TickSeconds(0.5);
    Transport->Reply(200, R"({"Status":0,"Data":{"countryCode":"JP"}})");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(manager->GetRegion(), "JP");
    // Four more seconds carry the clock well past the end of the 2 s wait; a wait that still fires
    // finds no handler, so nothing completes twice.
    TickSeconds(Statistics::RegionService::MaxStartupWait * 2);
    EXPECT_EQ(completions, 1);
}

// A geo server that takes the connection and never answers, on the engine's clock.
TEST_F(RegionServiceWaitTest, AServerThatNeverAnswersHoldsTheStartForTheWaitOnly) {
    // The logging switch is global, so it is turned back on at the end; the checks in between are
    // EXPECTs, which do not leave the test early.
    engine::Log::SetConsoleEnabled(false);
    standin::StandinServer server;
    server.Start();
    // The request is taken but gets no reply, so only the worker's wait or the 10 s time-out could
    // end start-up.
    server.SetFault(standin::StandinServer::GeoPath, {{"mode", "hang"}});
    auto engine = std::make_shared<engine::Engine>();
    engine->GetScenes().Register("A", [](engine::Scene&) {});
    engine->GetScenes().Load("A");
    {
        // The inner block ends the service, the manager and its loader while the engine and the
        // server are still there; the end of the loader drops the hanging request before the
        // server stops.
        auto manager = std::make_shared<RegionManager>(
            std::make_shared<RegionLoader>(std::make_shared<platform::CurlWebTransport>(engine),
                                           server.Url(std::string(RegionLoader::Path)),
                                           RegionLoader::TimeoutInSeconds),
            "DE");
        Statistics::RegionService service(manager,
                                          di::Optional<ProjectUtils::Worker>(Worker::Create(*engine)));
        bool done = false;
        service.Init([&](IService&) { done = true; });
        // The limit of 30 s only keeps a broken wait from ticking forever; the check below sets
        // the real bound.
        EXPECT_TRUE(platform::testing::TickUntil(
            *engine, [&] { return done; }, std::chrono::seconds(30)));
        // At most 2.1 s may have passed, far from the 10 s of the request's time-out, so the two
        // causes cannot be confused.
        EXPECT_LT(engine->GetTime().GetRealtimeSinceStartup(),
                  Statistics::RegionService::MaxStartupWait + 0.1)
            << "the engine's clock, not the request's time-out, ended the wait";
        // Shows that the request did reach the server, so the wait was not ended by a failed
        // connection.
        EXPECT_EQ(server.RequestCount(standin::StandinServer::GeoPath), 1);
        EXPECT_FALSE(manager->IsIPBased());
    }
    server.Stop();
    engine::Log::SetConsoleEnabled(true);
}

// The stand-in geo server: its chosen country, and each fault learns nothing.
struct GeoFaultCase {
    const char* Label;
    // None: the port is closed.
    standin::StandinServer::Params Fault;
    // The IP-based region expected at the end; none where the fault teaches the manager nothing.
    std::optional<std::string> Region;
};

void PrintTo(const GeoFaultCase& c, std::ostream* out) {
    *out << c.Label;
}

class GeoServerTest : public ::testing::TestWithParam<GeoFaultCase> {};

TEST_P(GeoServerTest, TheAnswerOfTheStandIn) {
    engine::Log::SetConsoleEnabled(false);
    standin::StandinServer server;
    server.Start();
    std::string url = server.Url(std::string(RegionLoader::Path));
    if (GetParam().Fault.empty()) {
        standin::StandinServer closed;
        // Starting a server and stopping it at once yields a port number on which nothing listens
        // any more, so the connection fails without relying on a fixed port.
        url = "http://127.0.0.1:" + std::to_string(closed.Start()) + std::string(RegionLoader::Path);
        closed.Stop();
    }
    // For the closed port this sets no fault, and the URL points away from this server anyway.
    server.SetFault(standin::StandinServer::GeoPath, GetParam().Fault);
    auto engine = std::make_shared<engine::Engine>();
    RegionManager manager(std::make_shared<RegionLoader>(std::make_shared<platform::CurlWebTransport>(engine),
                                                         url, RegionLoader::TimeoutInSeconds),
                          "DE");
    bool done = false;
    manager.LoadIPBasedRegion([&] { done = true; });
    // The time-out runs on the engine's real time: 1/60 s a frame.
    EXPECT_TRUE(platform::testing::TickUntil(
        *engine, [&] { return done; }, std::chrono::seconds(20)));
    // Looks at the IP-based region, not GetRegion, which would answer "DE" after a fault and hide
    // that nothing was learned.
    EXPECT_EQ(manager.GetIPBasedRegion(), GetParam().Region);
    engine::Log::SetConsoleEnabled(true);
}

// The slow reply comes after the loader's 10 s time-out, and the 20 s limit above leaves room for
// that time-out to end the request. In statusOne the HTTP status is 200, so the rejection has to
// come from the body.
INSTANTIATE_TEST_SUITE_P(
    Faults, GeoServerTest,
    ::testing::Values(GeoFaultCase{"chosenCountry", {{"country", "JP"}}, "JP"},
                      GeoFaultCase{"chosenLowerCase", {{"country", "us"}}, "us"},
                      GeoFaultCase{"statusOne", {{"mode", "error"}, {"http", "200"}}, std::nullopt},
                      GeoFaultCase{"noData", {{"mode", "nodata"}}, std::nullopt},
                      GeoFaultCase{"html", {{"mode", "html"}}, std::nullopt},
                      GeoFaultCase{
                          "slowerThanTheTimeOut", {{"mode", "slow"}, {"delay", "15000"}}, std::nullopt},
                      GeoFaultCase{"closedPort", {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.Label); });

}  // namespace
}  // namespace ProjectUtils
