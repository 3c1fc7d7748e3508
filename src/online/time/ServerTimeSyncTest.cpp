#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTime.h"
#include "online/time/ServerTimeLoader.h"
#include "online/time/ServerTimeManager.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/LogCapture.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/StandinServer.h"
#include "util/web/testing/FakeWebTransport.h"

namespace TimeUtils {
namespace {

constexpr std::int64_t Now = 1'767'225'600;
constexpr std::int64_t ServerNow = 1'800'000'000;

struct BodyCase {
    const char* Label;
    const char* Body;
    std::int64_t TimeStamp;
};

class ReplyBodyTest : public ::testing::TestWithParam<BodyCase> {};

TEST_P(ReplyBodyTest, OnlyAWellFormedReplyWithStatusZeroGivesItsData) {
    EXPECT_EQ(ServerTimeLoader::ReadTimeStamp(GetParam().Body), GetParam().TimeStamp);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, ReplyBodyTest,
    ::testing::Values(BodyCase{"good", R"({"Status":0,"Error":"","Data":1800000000})", ServerNow},
                      BodyCase{"nullError", R"({"Status":0,"Error":null,"Data":1800000000})", ServerNow},
                      BodyCase{"statusOne", R"({"Status":1,"Error":"busy","Data":1800000000})", 0},
                      BodyCase{"dataZero", R"({"Status":0,"Error":"","Data":0})", 0},
                      BodyCase{"dataText", R"({"Status":0,"Error":"","Data":"1800000000"})", 0},
                      BodyCase{"dataFraction", R"({"Status":0,"Error":"","Data":1.5})", 0},
                      BodyCase{"statusText", R"({"Status":"0","Data":1800000000})", 0},
                      BodyCase{"status2To32", R"({"Status":4294967296,"Data":1800000000})", 0},
                      BodyCase{"statusUint64Max", R"({"Status":18446744073709551616,"Data":1800000000})", 0},
                      BodyCase{"statusFraction", R"({"Status":0.5,"Data":1800000000})", 0},
                      BodyCase{"statusHuge", R"({"Status":1e300,"Data":1800000000})", 0},
                      BodyCase{"array", R"([1800000000])", 0}, BodyCase{"number", "1800000000", 0},
                      BodyCase{"html", "<html><body>502</body></html>", 0}, BodyCase{"empty", "", 0},
                      BodyCase{"truncated", R"({"Status":0,"Data":18)", 0},
                      BodyCase{"negative", R"({"Status":0,"Error":"","Data":-1800000000})", 0},
                      BodyCase{"int64Max", R"({"Status":0,"Error":"","Data":9223372036854775807})", 0},
                      BodyCase{"uint64Max", R"({"Status":0,"Error":"","Data":18446744073709551615})", 0},
                      BodyCase{"afterTheYear9999", R"({"Status":0,"Error":"","Data":253402300800})", 0},
                      BodyCase{"lastSecondOf9999", R"({"Status":0,"Error":"","Data":253402300799})",
                               ServerSynchronizedClock::MaxTimeStamp}),
    [](const auto& info) { return std::string(info.param.Label); });

TEST(ServerTimeLoaderTest, AReplyNestedDeeperThanARepliesMayGivesNothing) {
    const std::string deep = std::string(200, '[') + std::string(200, ']');
    EXPECT_EQ(ServerTimeLoader::ReadTimeStamp(R"({"Status":0,"Data":1800000000,"More":)" + deep + "}"), 0);
    EXPECT_EQ(ServerTimeLoader::ReadTimeStamp(std::string(1 << 20, '[')), 0);
}

TEST(ServerTimeLoaderTest, TheUrlIsTheHostAndThePathAndNoneWithoutAHost) {
    EXPECT_EQ(ServerTimeLoader::UrlFor(""), "");
    EXPECT_EQ(ServerTimeLoader::UrlFor("time.example.com"), "https://time.example.com/api/time");
    EXPECT_EQ(ServerTimeLoader::UrlFor("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/api/time");
}

TEST(ServerTimeLoaderTest, AGetWithoutBodyOrTimeOutAndOnlyTheBodyDecides) {
    auto transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    std::vector<std::int64_t> results;
    {
        ServerTimeLoader loader(transport, "http://host/api/time", 0);
        auto operation = loader.Load([&](std::int64_t t) { results.push_back(t); });
        ASSERT_EQ(transport->Sent.size(), 1u);
        EXPECT_EQ(transport->Sent[0].Method, "GET");
        EXPECT_FALSE(transport->Sent[0].Body);
        EXPECT_EQ(transport->Sent[0].Timeout.count(), 0);
        EXPECT_FALSE(operation->IsDone());
        // A protocol error with a good body still counts: the engine's result kind is not read.
        transport->Reply(500, R"({"Status":0,"Error":"","Data":1800000000})");
        EXPECT_TRUE(operation->IsDone());

        ServerTimeLoader timed(transport, "http://host/api/time", 7);
        timed.Load({});
        EXPECT_EQ(transport->Sent.back().Timeout, std::chrono::seconds(7));
        loader.Load([&](std::int64_t t) { results.push_back(t); });
        // Gone with requests in flight: they are dropped and tell nobody.
    }
    EXPECT_EQ(transport->RunningCount(), 0u);
    EXPECT_EQ(results, (std::vector<std::int64_t>{ServerNow}));

    ServerTimeLoader none(transport, "", 0);
    EXPECT_TRUE(none.Load([&](std::int64_t t) { results.push_back(t); })->IsDone());
    EXPECT_EQ(transport->Sent.size(), 3u) << "no host, no request";
}

// Counts what goes out through the real transport.
class CountingTransport final : public platform::IWebTransport {
public:
    explicit CountingTransport(std::shared_ptr<platform::IWebTransport> inner) : m_Inner(std::move(inner)) {}
    platform::WebTransferId Send(platform::WebTransfer transfer, Completion completion) override {
        ++Sent;
        return m_Inner->Send(std::move(transfer), std::move(completion));
    }
    void Cancel(platform::WebTransferId id) override { m_Inner->Cancel(id); }
    int Sent = 0;

private:
    std::shared_ptr<platform::IWebTransport> m_Inner;
};

class Journal final : public IServerTimeHandler {
public:
    void OnSynced(std::int64_t timeStamp) override { Synced.push_back(timeStamp); }
    void OnOutOfSync() override { ++OutOfSync; }
    std::vector<std::int64_t> Synced;
    int OutOfSync = 0;
};

// The sync task run by the engine against the stand-in time server.
class ServerTimeSyncTaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Server.Start();
        Manager->AddHandler(Handler);
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    std::shared_ptr<ServerTimeSyncTask> TaskFor(const std::string& url) {
        Loader = std::make_shared<ServerTimeLoader>(Transport, url, 5);
        return std::make_shared<ServerTimeSyncTask>(Manager, Loader, Wall,
                                                    ServerTimeSyncTask::ReloadCooldown);
    }
    std::string TimeUrl(const std::string& query) {
        return Server.Url(std::string(ServerTimeLoader::Path) + query);
    }
    // Ticks until the request that went out has come back and the task has moved on.
    bool UntilIdle(ServerTimeSyncTask& task) {
        return platform::testing::TickUntil(*Engine, [&] { return !task.IsLoading(); });
    }

    standin::StandinServer Server;
    std::shared_ptr<engine::Engine> Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<CountingTransport> Transport =
        std::make_shared<CountingTransport>(std::make_shared<platform::CurlWebTransport>(Engine));
    std::shared_ptr<platform::testing::FakeLocalClock> Wall =
        std::make_shared<platform::testing::FakeLocalClock>(Now);
    std::shared_ptr<platform::testing::FakeBootClock> Boot =
        std::make_shared<platform::testing::FakeBootClock>(5000);
    std::shared_ptr<ServerSynchronizedClock> Clock =
        std::make_shared<ServerSynchronizedClock>(Wall, BootInfo(Boot, Wall));
    std::shared_ptr<ProjectUtils::ServerTime> Time =
        std::make_shared<ProjectUtils::ServerTime>(Clock, std::make_shared<ProjectUtils::ServerTimeTuner>());
    std::shared_ptr<ServerTimeManager> Manager = std::make_shared<ServerTimeManager>(Clock);
    std::shared_ptr<Journal> Handler = std::make_shared<Journal>();
    std::shared_ptr<ServerTimeLoader> Loader;
};

TEST_F(ServerTimeSyncTaskTest, AGoodReplySyncsTellsTheHandlersAndEndsTheTask) {
    auto task = TaskFor(TimeUrl("?at=1800000000"));
    auto handle = Engine->StartRoutine(task->Start());
    EXPECT_TRUE(task->IsLoading());
    EXPECT_FALSE(task->ShouldRestartOnResume()) << "not restarted while a request is in flight";
    ASSERT_TRUE(UntilIdle(*task));
    Engine->Tick(1.0f / 60);

    EXPECT_TRUE(Time->IsAvailable());
    EXPECT_EQ(Time->GetCurrentTimeStamp(), ServerNow);
    EXPECT_EQ(Handler->Synced, (std::vector<std::int64_t>{ServerNow}));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Transport->Sent, 1);
    EXPECT_TRUE(task->ShouldRestartOnResume());
}

TEST_F(ServerTimeSyncTaskTest, TheRealServerTimeIsLearned) {
    auto task = TaskFor(TimeUrl(""));
    Engine->StartRoutine(task->Start());
    ASSERT_TRUE(UntilIdle(*task));
    const auto real =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_TRUE(Time->IsAvailable());
    EXPECT_NEAR(static_cast<double>(Time->GetCurrentTimeStamp()), static_cast<double>(real), 5.0);
}

class FailedReplyTest : public ServerTimeSyncTaskTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedReplyTest, LeavesTheClockUnsyncedAndRetriesAfterTheCooldown) {
    auto task = TaskFor(TimeUrl(GetParam()));
    auto handle = Engine->StartRoutine(task->Start());
    ASSERT_TRUE(UntilIdle(*task));
    Engine->Tick(1.0f / 60);
    EXPECT_FALSE(Time->IsAvailable());
    EXPECT_TRUE(Handler->Synced.empty());
    EXPECT_EQ(Transport->Sent, 1);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_TRUE(task->IsInCooldown());
    EXPECT_TRUE(task->ShouldRestartOnResume()) << "a resume cuts the wait short";

    // Frames of real time short of the cooldown send nothing; the wall clock moving does not count.
    Wall->Advance(30);
    for (int i = 0; i < 9; ++i) {
        Engine->Tick(1.0f);
    }
    EXPECT_EQ(Transport->Sent, 1);
    Wall->Advance(-30);
    Engine->Tick(1.5f);
    EXPECT_EQ(Transport->Sent, 2) << "the next try comes once 10 s of real time are over";
    ASSERT_TRUE(UntilIdle(*task));
    EXPECT_FALSE(Time->IsAvailable());
    EXPECT_TRUE(handle.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Replies, FailedReplyTest,
                         ::testing::Values("?mode=html", "?mode=empty", "?mode=error", "?mode=error&http=200",
                                           "?at=0", "?at=9223372036854775807", "?at=-1800000000"));

TEST_F(ServerTimeSyncTaskTest, NoServerAtAllRetriesToo) {
    standin::StandinServer closed;
    const int port = closed.Start();
    closed.Stop();
    auto task = TaskFor("http://127.0.0.1:" + std::to_string(port) + std::string(ServerTimeLoader::Path));
    auto handle = Engine->StartRoutine(task->Start());
    ASSERT_TRUE(UntilIdle(*task));
    Engine->Tick(1.0f / 60);
    EXPECT_TRUE(task->IsInCooldown());
    Engine->Tick(11.0f);
    EXPECT_EQ(Transport->Sent, 2);
}

TEST_F(ServerTimeSyncTaskTest, AValidRestoredOffsetSendsNoRequestAndAnnouncesNothing) {
    Clock->Sync(ServerNow);
    auto manager = std::make_shared<ServerTimeManager>(Clock);
    manager->AddHandler(Handler);
    Manager = manager;
    auto task = TaskFor(TimeUrl(""));
    auto handle = Engine->StartRoutine(task->Start());
    Engine->Tick(1.0f / 60);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(Transport->Sent, 0);
    EXPECT_TRUE(Handler->Synced.empty());
}

TEST_F(ServerTimeSyncTaskTest, AClockThatFellOutOfSyncIsAnnouncedAtTheStartAndAskedAgain) {
    Clock->Sync(ServerNow);
    auto manager = std::make_shared<ServerTimeManager>(Clock);
    manager->AddHandler(Handler);
    Manager = manager;
    Wall->Advance(120);  // the player set the clock forward while the game was paused
    auto task = TaskFor(TimeUrl("?at=1800000500"));
    Engine->StartRoutine(task->Start());
    EXPECT_EQ(Handler->OutOfSync, 1);
    ASSERT_TRUE(UntilIdle(*task));
    EXPECT_TRUE(Time->IsAvailable());
    EXPECT_EQ(Handler->Synced, (std::vector<std::int64_t>{ServerNow + 500}));
}

TEST_F(ServerTimeSyncTaskTest, WithoutAHostNothingIsSentAndItIsToldOnce) {
    platform::testing::LogCapture log;
    auto task = TaskFor("");
    for (int i = 0; i < 3; ++i) {
        auto handle = Engine->StartRoutine(task->Start());
        Engine->Tick(1.0f / 60);
        EXPECT_FALSE(handle.IsRunning());
    }
    EXPECT_EQ(Transport->Sent, 0);
    EXPECT_FALSE(Time->IsAvailable());
    int told = 0;
    for (const auto& line : log.Lines()) {
        told += line.Message.find("no time server host") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(told, 1);
}

// The wait between tries after a time-out: the cooldown less the time-out, never below zero.
struct TimedOutCase {
    const char* Label;
    int Timeout;
    // Seconds of half-second frames, the one that resumes the task included.
    float NextTryAfter;
};

// Keeps CTest's test names readable: gtest would print the case's bytes.
void PrintTo(const TimedOutCase& c, std::ostream* out) {
    *out << c.Label;
}

class TimedOutTryTest : public ::testing::TestWithParam<TimedOutCase> {};

TEST_P(TimedOutTryTest, TheTimeOutCountsTowardsTheCooldownAndOtherFailuresWaitItWhole) {
    auto transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    auto wall = std::make_shared<platform::testing::FakeLocalClock>(Now);
    auto boot = std::make_shared<platform::testing::FakeBootClock>(5000);
    auto clock = std::make_shared<ServerSynchronizedClock>(wall, BootInfo(boot, wall));
    auto loader = std::make_shared<ServerTimeLoader>(transport, "http://host/api/time", GetParam().Timeout);
    auto task = std::make_shared<ServerTimeSyncTask>(std::make_shared<ServerTimeManager>(clock), loader, wall,
                                                     ServerTimeSyncTask::ReloadCooldown);
    engine::Engine engine;
    auto handle = engine.StartRoutine(task->Start());
    ASSERT_EQ(transport->Sent.size(), 1u);

    // Ticks of real time until the next try; how long that took.
    auto untilNextTry = [&] {
        const std::size_t sent = transport->Sent.size();
        float waited = 0;
        while (transport->Sent.size() == sent && waited < 30) {
            engine.Tick(0.5f);
            waited += 0.5f;
        }
        return waited;
    };
    transport->TimeOut();
    EXPECT_FLOAT_EQ(untilNextTry(), GetParam().NextTryAfter);
    transport->Reply(200, "<html>502</html>");
    EXPECT_FLOAT_EQ(untilNextTry(), 10.5f) << "a reply that says nothing: the whole cooldown";
    transport->Complete({platform::WebTransferOutcome::ConnectionError, 0, "", "refused"});
    EXPECT_FLOAT_EQ(untilNextTry(), 10.5f) << "a refused connection: the whole cooldown";
    EXPECT_TRUE(handle.IsRunning());
}

INSTANTIATE_TEST_SUITE_P(Timeouts, TimedOutTryTest,
                         ::testing::Values(TimedOutCase{"asLongAsTheCooldown", 10, 0.5f},
                                           TimedOutCase{"shorter", 4, 6.5f}, TimedOutCase{"longer", 15, 0.5f},
                                           TimedOutCase{"theTransportsOwn", 0, 10.5f}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(ServerTimeSyncTaskArgumentsTest, ANegativeCooldownIsRefused) {
    auto wall = std::make_shared<platform::testing::FakeLocalClock>(Now);
    auto clock = std::make_shared<ServerSynchronizedClock>(wall, BootInfo(nullptr, wall));
    auto loader = std::make_shared<ServerTimeLoader>(
        std::make_shared<ProjectUtils::testing::FakeWebTransport>(), "", 0);
    EXPECT_THROW(ServerTimeSyncTask(std::make_shared<ServerTimeManager>(clock), loader, wall, -1.0f),
                 std::invalid_argument);
}

}  // namespace
}  // namespace TimeUtils
