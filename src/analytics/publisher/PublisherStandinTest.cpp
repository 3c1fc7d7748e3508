// The library against the stand-in collector on 127.0.0.1, through the real web transport.
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "analytics/publisher/AnalyticController.h"
#include "analytics/publisher/BrimbleAnalyticsInstaller.h"
#include "analytics/publisher/BrimbleAnalyticsService.h"
#include "analytics/publisher/BrimbleAnalyticsSessionTask.h"
#include "analytics/publisher/BrimbleSender.h"
#include "analytics/publisher/JsonBrimbleMemorySerializer.h"
#include "analytics/publisher/MessageSerializer.h"
#include "analytics/publisher/ServerLiveopsRequest.h"
#include "analytics/publisher/StubBrimbleSaveDataEncoder.h"
#include "analytics/publisher/testing/PublisherHarness.h"
#include "engine/Engine.h"
#include "frame/Worker.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/PublisherRoutes.h"
#include "standin-server/StandinServer.h"

namespace Common::BrimbleAnalytics {
namespace {

// The engine's real time: seconds since the application started.
class EngineClock final : public platform::IRealClock {
public:
    explicit EngineClock(std::shared_ptr<engine::Engine> Engine) : m_Engine(std::move(Engine)) {}
    double Now() const override { return m_Engine->GetTime().GetRealtimeSinceStartup(); }

private:
    std::shared_ptr<engine::Engine> m_Engine;
};

// Members are built in the order they are declared, so Engine must stay above Clock, Transport and
// Worker, whose initialisers use it. Controller, Sender and Web are left empty here and built in
// SetUp, once the server runs.
struct PublisherStandinTest : ::testing::Test {
    platform::testing::TempFolder Folder;
    platform::testing::LogCapture Log;
    standin::StandinServer Server;
    std::shared_ptr<engine::Engine> Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<EngineClock> Clock = std::make_shared<EngineClock>(Engine);
    std::shared_ptr<platform::CurlWebTransport> Transport =
        std::make_shared<platform::CurlWebTransport>(Engine);
    std::shared_ptr<ProjectUtils::Worker> Worker = ProjectUtils::Worker::Create(*Engine);
    std::shared_ptr<BrimbleWebRequest> Web;
    std::shared_ptr<BrimbleSender> Sender;
    std::shared_ptr<AnalyticController> Controller;

    void SetUp() override {
        Server.Start();
        Web = std::make_shared<BrimbleWebRequest>(Transport, BrimbleHosts{Server.Url(""), Server.Url("")});
        Sender = std::make_shared<BrimbleSender>(Web, Clock);
        testing::PublisherHarness device;
        auto stamped = device.Device();
        // The controller's device data gets the same engine clock as the sender, in place of the
        // harness's own, so both measure time on the engine that the tests tick.
        stamped.RealClock = Clock;
        Controller = std::make_shared<AnalyticController>(
            Sender, std::make_shared<BrimbleAnalyticsInstaller::BrimbleTaskRunnerAdapter>(Worker),
            std::make_shared<MessageSerializer>(Folder.Path()),
            std::make_shared<BrimbleAnalyticsInstaller::UidController>("device-1"), 10000, 1, stamped);
        // Past the first gap of the run.
        Tick(1.1);
    }

    void TearDown() override {
        // The transport goes first, so that no kept-alive connection holds the server's stop.
        Controller.reset();
        // The fixture lets go from the outermost user inwards: the controller was given the
        // sender, the sender the web request, and the web request the transport. Resetting
        // Transport while one of them still held it would not destroy it.
        Sender.reset();
        Web.reset();
        Transport.reset();
        Server.Stop();
    }

    void Tick(double seconds) {
        // Runs whole frames of 1/60 s until the span is covered, so Tick(1.1) makes about 66
        // engine ticks. Zero or a negative span makes none.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            Engine->Tick(1.0f / 60);
        }
    }

    // Sets a fault through the server's control request, as a tester would.
    void SetFault(std::string_view path, const nlohmann::json& params) {
        bool done = false;
        platform::WebTransfer transfer;
        transfer.Method = "POST";
        transfer.Url = Server.Url(standin::StandinServer::ControlPath);
        transfer.Body = nlohmann::json{{"path", path}, {"params", params}}.dump();
        Transport->Send(std::move(transfer), [&](platform::WebTransferResult result) {
            done = result.Outcome == platform::WebTransferOutcome::Completed && result.HttpStatus == 200;
        });
        // The control request travels over the same transport, so the engine has to be ticked for
        // its reply to come. A failed assertion returns from this helper alone; the calling test
        // carries on.
        ASSERT_TRUE(platform::testing::TickUntil(*Engine, [&] { return done; }));
    }
};

TEST_F(PublisherStandinTest, AMessageIsDeliveredAndLeavesTheQueue) {
    Controller->Init();
    // Init itself queues one message, and no tick has run since, so it cannot have been delivered
    // yet.
    ASSERT_EQ(Controller->GetUnsentMessagesCount(), 1u);
    ASSERT_TRUE(
        platform::testing::TickUntil(*Engine, [&] { return Controller->GetUnsentMessagesCount() == 0; }));
    EXPECT_EQ(Server.RequestCount(standin::PublisherRoutes::EventPath), 1);
}

TEST_F(PublisherStandinTest, AStatusOf400KeepsTheMessageUntilTheCollectorTakesIt) {
    // 400 is the lowest status that RequestWaiter reports as a failure; 399 would still count as
    // delivered.
    SetFault(standin::PublisherRoutes::EventPath, {{"status", "400"}});
    Controller->Init();
    // The count is already 1 right after Init, so waiting for it would prove nothing. The log line
    // shows that the refused message came back to the queue.
    ASSERT_TRUE(platform::testing::TickUntil(*Engine, [&] { return Log.Contains("added to unsent 1"); }));
    EXPECT_EQ(Controller->GetUnsentMessagesCount(), 1u);
    // Empty parameters clear the fault, and the path answers normally again.
    SetFault(standin::PublisherRoutes::EventPath, nlohmann::json::object());
    // The next steps (every 2 s) deliver it.
    ASSERT_TRUE(
        platform::testing::TickUntil(*Engine, [&] { return Controller->GetUnsentMessagesCount() == 0; }));
    // One refused attempt and one accepted make 2. More refusals may fit in before the fault is
    // cleared, hence no exact count.
    EXPECT_GE(Server.RequestCount(standin::PublisherRoutes::EventPath), 2);
}

TEST_F(PublisherStandinTest, AFailedRegistrationIsRetriedEvery15SecondsUntilTheOptionsArrive) {
    SetFault(standin::PublisherRoutes::RegistrationPath, {{"mode", "error"}});
    auto service = std::make_shared<BrimbleAnalyticsService>(Controller);
    BrimbleAnalyticsSessionTask task(
        service, Controller, std::make_shared<ServerLiveopsRequest>(Web), Sender,
        std::make_shared<JsonBrimbleMemorySerializer>(std::make_shared<StubBrimbleSaveDataEncoder>()), Clock);
    Worker->Start(task.Start());
    service->Init({});
    ASSERT_TRUE(platform::testing::TickUntil(
        *Engine, [&] { return Server.RequestCount(standin::PublisherRoutes::RegistrationPath) == 1; }));
    // The server counts the request before the client has handled the reply. Waiting for Idle
    // makes sure that the task has seen the failure before the fault is changed.
    ASSERT_TRUE(platform::testing::TickUntil(
        *Engine, [&] { return task.GetStatus() == BrimbleAnalyticsSessionTask::Status::Idle; }));
    // Taken before SetFault, which ticks the engine itself and so uses up part of the wait.
    const double failedAt = Clock->Now();
    SetFault(standin::PublisherRoutes::RegistrationPath,
             {{"uuid", "feedfacefeedfacefeedface"}, {"chunk", "3"}});
    ASSERT_TRUE(platform::testing::TickUntil(
        *Engine, [&] { return task.GetStatus() == BrimbleAnalyticsSessionTask::Status::Done; }));
    EXPECT_EQ(Server.RequestCount(standin::PublisherRoutes::RegistrationPath), 2);
    // The task may have turned Idle up to a frame before failedAt was read, so the measured wait
    // can come out slightly short: 14.95 passes, 14.8 does not.
    EXPECT_GE(Clock->Now() - failedAt, 15.0 - 0.1);
    EXPECT_EQ(Controller->GetLocalData()->Uuid, "feedfacefeedfacefeedface");
    EXPECT_EQ(Controller->GetEventsInChunk(), 3);
    EXPECT_TRUE(service->CouldSendEvents());
}

}  // namespace
}  // namespace Common::BrimbleAnalytics
