/*
 * Checks how the sync task behaves over time: through resumes, waits, time-outs and failed
 * replies. The first fixture hosts the task in a SessionTaskBehaviour, with a fake transport and
 * fake clocks that move only when a test moves them, while Frames advances engine time. The fault
 * suite instead sends real HTTP requests to a local StandinServer and measures the gap between two
 * of them. The last test covers that server's own control requests, on which faults set at run
 * time depend.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "frame/session/SessionTaskBehaviour.h"
#include "online/time/ServerSynchronizedClock.h"
#include "online/time/ServerTime.h"
#include "online/time/ServerTimeInfoBehaviour.h"
#include "online/time/ServerTimeInstaller.h"
#include "online/time/ServerTimeLoader.h"
#include "online/time/ServerTimeManager.h"
#include "platform/testing/FakeClocks.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/StandinServer.h"
#include "util/web/testing/FakeWebTransport.h"

namespace TimeUtils {
namespace {

constexpr std::int64_t Now = 1'767'225'600;
constexpr const char* GoodReply = R"({"Status":0,"Error":"","Data":1800000000})";
// Sent with HTTP status 200 below: the body is not JSON, so ReadTimeStamp gives 0 whatever the
// status says.
constexpr const char* BadReply = "<html>502</html>";

// The sync task hosted as the game hosts it, on driven clocks and a transport the test answers.
class ServerTimeResumeTest : public ::testing::Test {
protected:
    // An empty scene has to be registered and loaded first, since the host object is created in
    // the active scene.
    ServerTimeResumeTest() {
        Engine.GetScenes().Register("Game", [](engine::Scene&) {});
        Engine.GetScenes().Load("Game");
        Host = Engine.GetScenes().GetActiveScene().CreateObject("Tasks");
    }

    // Builds the runner from the Task held at this moment, so a test that wants another task must
    // replace it before this call.
    void StartApplication() {
        Runner = Host->AddComponent<ProjectUtils::SessionTaskBehaviour>(
            std::vector<std::shared_ptr<ProjectUtils::ISessionTask>>{Task});
        Runner->OnResumeSession(ProjectUtils::SessionStatus::ApplicationRestarted);
    }
    void Resume() { Runner->OnResumeSession(ProjectUtils::SessionStatus::SessionResumed); }
    // Advances engine time alone; Wall and Boot stand still. Frames(1) is two ticks of 0.5 and
    // Frames(1.1f, 0.1f) is eleven of 0.1. The small margin keeps the rounding of the summed
    // floats from adding one more tick.
    void Frames(float seconds, float frame = 0.5f) {
        for (float passed = 0; passed < seconds - 1e-3f; passed += frame) {
            Engine.Tick(frame);
        }
    }

    engine::Engine Engine;
    engine::GameObject* Host = nullptr;
    ProjectUtils::SessionTaskBehaviour* Runner = nullptr;
    std::shared_ptr<ProjectUtils::testing::FakeWebTransport> Transport =
        std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    std::shared_ptr<platform::testing::FakeLocalClock> Wall =
        std::make_shared<platform::testing::FakeLocalClock>(Now);
    std::shared_ptr<platform::testing::FakeBootClock> Boot =
        std::make_shared<platform::testing::FakeBootClock>(5000);
    // Members are initialised in the order they are declared, and each from here on uses earlier
    // ones, so Wall and Boot must stay above Clock, and Clock and Manager above Task.
    std::shared_ptr<ServerSynchronizedClock> Clock =
        std::make_shared<ServerSynchronizedClock>(Wall, BootInfo(Boot, Wall));
    std::shared_ptr<ServerTimeManager> Manager = std::make_shared<ServerTimeManager>(Clock);
    // The time-out of 10 equals the reload cooldown, so a timed-out try uses up the whole wait.
    std::shared_ptr<ServerTimeLoader> Loader =
        std::make_shared<ServerTimeLoader>(Transport, "http://host/api/time", 10);
    std::shared_ptr<ServerTimeSyncTask> Task =
        std::make_shared<ServerTimeSyncTask>(Manager, Loader, Wall, ServerTimeSyncTask::ReloadCooldown);
};

TEST_F(ServerTimeResumeTest, AResumeDuringTheWaitSendsTheRequestAtOnceAndWaitsAfreshAfterIt) {
    StartApplication();
    ASSERT_EQ(Transport->Sent.size(), 1u);
    Transport->Reply(200, BadReply);
    // Four of the ten seconds pass, which leaves the task in the middle of its wait.
    Frames(4);
    ASSERT_TRUE(Task->IsInCooldown());
    EXPECT_EQ(Transport->Sent.size(), 1u);

    Resume();
    EXPECT_EQ(Transport->Sent.size(), 2u) << "the wait is abandoned";
    EXPECT_FALSE(Task->IsInCooldown());
    Transport->Reply(200, BadReply);
    // Nineteen frames, just short of a whole wait. Had the six seconds left of the first wait
    // still counted, a third request would have gone out by now.
    Frames(9.5f);
    EXPECT_EQ(Transport->Sent.size(), 2u) << "the next wait is a whole one";
    // Two more frames carry the wait past ten seconds.
    Frames(1);
    EXPECT_EQ(Transport->Sent.size(), 3u);
}

TEST_F(ServerTimeResumeTest, AResumeDuringARequestLeavesItAndItsReplyStillSyncs) {
    StartApplication();
    ASSERT_TRUE(Task->IsLoading());
    // ShouldRestartOnResume is false while a request is in flight, so neither resume restarts the
    // routine.
    Resume();
    Resume();
    EXPECT_EQ(Transport->Sent.size(), 1u) << "no second request";
    EXPECT_TRUE(Transport->Cancelled.empty()) << "the request in flight is kept";
    EXPECT_TRUE(Task->IsLoading());

    Transport->Reply(200, GoodReply);
    // The reply has already synced the clock; the tick lets the routine see the finished operation
    // and end.
    Engine.Tick(1.0f / 60);
    EXPECT_TRUE(Manager->IsSynced());
    EXPECT_FALSE(Task->IsLoading());
    Resume();
    EXPECT_EQ(Transport->Sent.size(), 1u) << "a resume on a synchronised clock asks nobody";
}

TEST_F(ServerTimeResumeTest, AResumeAfterTheClockWasMovedTellsAtOnceAndAsksAgain) {
    // The fixture's manager was built on an unsynchronised clock. A new one, built after the sync,
    // starts with the synced state as announced, and the task has to be rebuilt because it holds
    // the manager.
    Clock->Sync(1'800'000'000);
    Manager = std::make_shared<ServerTimeManager>(Clock);
    Task = std::make_shared<ServerTimeSyncTask>(Manager, Loader, Wall, ServerTimeSyncTask::ReloadCooldown);
    StartApplication();
    EXPECT_TRUE(Transport->Sent.empty());

    // The wall clock goes back five minutes while the boot clock stays put, so the offset learned
    // above no longer holds.
    Wall->Advance(-300);
    // The routine ended at the first start because the clock was synced; the resume starts it
    // again, and it checks the clock before it asks.
    Resume();
    EXPECT_FALSE(Manager->IsSynced());
    EXPECT_EQ(Transport->Sent.size(), 1u);
}

TEST_F(ServerTimeResumeTest, AReplySlowerThanTheTimeOutLearnsNothingAndTheNextTryLeavesTenSecondsAfterIt) {
    StartApplication();
    // The fake transport does not end a request by itself when engine time passes, so the time-out
    // is given by hand on the next line.
    Frames(10);
    Transport->TimeOut();  // ten seconds after the request left
    Engine.Tick(1.0f / 60);
    EXPECT_FALSE(Manager->IsSynced());
    // 10 seconds of cooldown less 10 of time-out is 0, so the second request leaves without a
    // further wait.
    EXPECT_EQ(Transport->Sent.size(), 2u) << "the time-out was the whole wait";
    Transport->Reply(200, GoodReply);
    Engine.Tick(1.0f / 60);
    EXPECT_TRUE(Manager->IsSynced());
}

// The diagnostics text through the task's states.
TEST_F(ServerTimeResumeTest, TheInfoTextFollowsTheTaskOnceASecond) {
    // Injected before it is shown, as the object factory does.
    engine::GameObject* view = Host->CreateChild("Info");
    view->SetActive(false);
    auto* info = view->AddComponent<ServerTimeInfoBehaviour>();
    info->Init(Manager, Task);
    view->SetActive(true);
    Engine.Tick(1.0f / 60);
    EXPECT_EQ(info->Status, "Out Of Sync") << "before the task starts";

    StartApplication();
    // A little over a second, because the text is refreshed once a second.
    Frames(1.1f, 0.1f);
    EXPECT_EQ(info->Status, "Syncing...");
    Transport->Reply(200, BadReply);
    Frames(1.1f, 0.1f);
    // Still the full ten although engine time has moved on: the countdown is read from Wall, which
    // has not.
    EXPECT_EQ(info->Status, "Out Of Sync (0:10)");
    Wall->Advance(1);
    Frames(1.1f, 0.1f);
    EXPECT_EQ(info->Status, "Out Of Sync (0:09)");
    // 76 seconds have now passed on Wall, so the countdown is 10 - 76 = -66 and no time is shown.
    // In engine time the wait is not over, which is why the resume below is needed to send the
    // next request.
    Wall->Advance(75);  // the view reads the wall clock; past the wait's end it shows none
    Frames(1.1f, 0.1f);
    EXPECT_EQ(info->Status, "Out Of Sync");
    Resume();
    Transport->Reply(200, GoodReply);
    Frames(1.1f, 0.1f);
    EXPECT_EQ(info->Status, "Synced");

    auto* bare = Host->AddComponent<ServerTimeInfoBehaviour>();
    // With neither a manager nor a task the view must still tick, and it shows a placeholder.
    bare->Init(nullptr, nullptr);
    Engine.Tick(1.0f / 60);
    EXPECT_EQ(bare->Status, "...");
}

// Faults set on the stand-in while the game runs; its address carries no query.
struct FaultCase {
    // Also becomes part of the test's name, where GoogleTest takes letters, digits and
    // underscores, so it must have no spaces.
    const char* Label;
    // None: the port is closed.
    standin::StandinServer::Params Fault;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failed case
// instead of the raw bytes.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.Label;
}

// Uses the real curl transport against a server on this machine, so these cases run in real time
// and take ten seconds or more each.
class ServerFaultTest : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Server.Start();
    }
    // Runs even when an ASSERT leaves the test body early, so the console does not stay off for
    // later tests.
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    standin::StandinServer Server;
    std::shared_ptr<engine::Engine> Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<platform::CurlWebTransport> Transport =
        std::make_shared<platform::CurlWebTransport>(Engine);
};

TEST_P(ServerFaultTest, LearnsNothingAndTheNextRequestLeavesTenSecondsAfterTheLast) {
    std::string url = Server.Url(std::string(ServerTimeLoader::Path));
    // Starting a second server and stopping it again yields a port number that was just free and
    // on which nobody listens now.
    if (GetParam().Fault.empty()) {
        standin::StandinServer closed;
        url = "http://127.0.0.1:" + std::to_string(closed.Start()) + std::string(ServerTimeLoader::Path);
        closed.Stop();
    }
    // Without effect for the closed port, since url then points at the other server's port.
    Server.SetFault(standin::StandinServer::TimePath, GetParam().Fault);
    auto wall = std::make_shared<platform::testing::FakeLocalClock>(Now);
    auto clock = std::make_shared<ServerSynchronizedClock>(
        wall, BootInfo(std::make_shared<platform::testing::FakeBootClock>(5000), wall));
    auto manager = std::make_shared<ServerTimeManager>(clock);
    auto loader = std::make_shared<ServerTimeLoader>(Transport, url,
                                                     ProjectUtils::ServerTimeInstaller::TimeoutInSeconds);
    ServerTimeSyncTask task(manager, loader, wall, ServerTimeSyncTask::ReloadCooldown);
    auto handle = Engine->StartRoutine(task.Start());

    // Frames of 1/60 s until the second request leaves; the time-out and the wait run on the
    // engine's real time. A failed reply starts the ten seconds when it arrives, which on a busy
    // machine can be many frames after the request left; a timed-out one counts from the leaving.
    const double firstLeft = Engine->GetTime().GetRealtimeSinceStartup();
    // Set at the first check that finds the task not loading, which is the end of the first
    // request.
    std::optional<double> firstEnded;
    ASSERT_TRUE(platform::testing::TickUntil(
        *Engine,
        [&] {
            if (!firstEnded && !task.IsLoading()) {
                firstEnded = Engine->GetTime().GetRealtimeSinceStartup();
            }
            // The first request is already loading when the ticking starts, so without firstEnded
            // this would be true at once.
            return firstEnded && task.IsLoading();
        },
        std::chrono::seconds(20)));
    const double secondLeft = Engine->GetTime().GetRealtimeSinceStartup();
    // The slow server answers after the time-out, so that try ends by timing out; the other faults
    // end with a reply or a refused connection.
    const bool timedOut = GetParam().Fault.count("mode") != 0 && GetParam().Fault.at("mode") == "slow";
    // A timed-out try spends the ten seconds on the request itself and then waits 0, so the gap
    // counts from its leaving. After another failure the full cooldown follows the end of the
    // request.
    EXPECT_NEAR(secondLeft - (timedOut ? firstLeft : *firstEnded), 10.0, 0.1);
    EXPECT_FALSE(manager->IsSynced());
    // The routine ends once the clock is synced, so a running one means it will keep asking.
    EXPECT_TRUE(handle.IsRunning());
}

// statusOne answers with HTTP 200 and an error record, so the Status in the body has to decide;
// dataZero is a well-formed record whose stamp is useless.
INSTANTIATE_TEST_SUITE_P(Faults, ServerFaultTest,
                         ::testing::Values(FaultCase{"statusOne", {{"mode", "error"}, {"http", "200"}}},
                                           FaultCase{"dataZero", {{"at", "0"}}},
                                           FaultCase{"slowerThanTheTimeOut",
                                                     {{"mode", "slow"}, {"delay", "15000"}}},
                                           FaultCase{"closedPort", {}}),
                         [](const auto& info) { return std::string(info.param.Label); });

TEST(StandinControlTest, AFaultSetByAControlRequestServesRequestsThatNameNoneAndIsCleared) {
    standin::StandinServer server;
    server.Start();
    auto engine = std::make_shared<engine::Engine>();
    platform::CurlWebTransport transport(engine);
    // Sends one request and ticks the engine until its callback has run, which makes the calls
    // below read as if they were synchronous.
    auto send = [&](std::string method, std::string path, std::optional<std::string> body) {
        std::optional<platform::WebTransferResult> result;
        platform::WebTransfer transfer;
        transfer.Method = std::move(method);
        transfer.Url = server.Url(path);
        transfer.Body = std::move(body);
        transport.Send(std::move(transfer), [&](platform::WebTransferResult r) { result = std::move(r); });
        EXPECT_TRUE(platform::testing::TickUntil(*engine, [&] { return result.has_value(); }));
        // If no result came, the default one is returned, so the checks that follow fail instead
        // of reading an empty optional.
        return result.value_or(platform::WebTransferResult{});
    };
    const std::string control(standin::StandinServer::ControlPath);
    const std::string time(standin::StandinServer::TimePath);

    auto set = send("POST", control, R"({"path":"/api/time","params":{"mode":"error","http":200,"code":1}})");
    EXPECT_EQ(set.HttpStatus, 200);
    // The numbers 200 and 1 in the JSON are kept as the strings "200" and "1".
    EXPECT_EQ(server.GetFault(time),
              (standin::StandinServer::Params{{"mode", "error"}, {"http", "200"}, {"code", "1"}}));
    // This request has no query, so the stored fault applies and the error record reads as 0.
    EXPECT_EQ(ServerTimeLoader::ReadTimeStamp(send("GET", time, std::nullopt).Body), 0);
    EXPECT_GT(ServerTimeLoader::ReadTimeStamp(send("GET", time + "?mode=ok", std::nullopt).Body), 0)
        << "a request that names the parameter keeps its own";

    // A control request without params clears the fault for that path.
    EXPECT_EQ(send("POST", control, R"({"path":"/api/time"})").HttpStatus, 200);
    EXPECT_TRUE(server.GetFault(time).empty());
    EXPECT_GT(ServerTimeLoader::ReadTimeStamp(send("GET", time, std::nullopt).Body), 0);

    // Not JSON, no path, an empty path, and params that are an array rather than an object.
    for (const char* bad : {"not json", R"({"params":{}})", R"({"path":"","params":{}})",
                            R"({"path":"/api/time","params":[1]})"}) {
        EXPECT_EQ(send("POST", control, std::string(bad)).HttpStatus, 400) << bad;
    }
    // A refused control request must not leave a fault behind.
    EXPECT_TRUE(server.GetFault(time).empty());
}

}  // namespace
}  // namespace TimeUtils
