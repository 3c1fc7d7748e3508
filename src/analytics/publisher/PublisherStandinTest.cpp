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
    explicit EngineClock(std::shared_ptr<engine::Engine> engine) : m_Engine(std::move(engine)) {}
    double Now() const override { return m_Engine->GetTime().GetRealtimeSinceStartup(); }

private:
    std::shared_ptr<engine::Engine> m_Engine;
};

struct PublisherStandinTest : ::testing::Test {
    platform::testing::TempFolder folder;
    platform::testing::LogCapture log;
    standin::StandinServer server;
    std::shared_ptr<engine::Engine> engine = std::make_shared<engine::Engine>();
    std::shared_ptr<EngineClock> clock = std::make_shared<EngineClock>(engine);
    std::shared_ptr<platform::CurlWebTransport> transport =
        std::make_shared<platform::CurlWebTransport>(engine);
    std::shared_ptr<ProjectUtils::Worker> worker = ProjectUtils::Worker::Create(*engine);
    std::shared_ptr<BrimbleWebRequest> web;
    std::shared_ptr<BrimbleSender> sender;
    std::shared_ptr<AnalyticController> controller;

    void SetUp() override {
        server.Start();
        web = std::make_shared<BrimbleWebRequest>(transport, BrimbleHosts{server.Url(""), server.Url("")});
        sender = std::make_shared<BrimbleSender>(web, clock);
        testing::PublisherHarness device;
        auto stamped = device.Device();
        stamped.RealClock = clock;
        controller = std::make_shared<AnalyticController>(
            sender, std::make_shared<BrimbleAnalyticsInstaller::BrimbleTaskRunnerAdapter>(worker),
            std::make_shared<MessageSerializer>(folder.Path()),
            std::make_shared<BrimbleAnalyticsInstaller::UidController>("device-1"), 10000, 1, stamped);
        // Past the first gap of the run.
        Tick(1.1);
    }

    void TearDown() override {
        // The transport goes first, so that no kept-alive connection holds the server's stop.
        controller.reset();
        sender.reset();
        web.reset();
        transport.reset();
        server.Stop();
    }

    void Tick(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            engine->Tick(1.0f / 60);
        }
    }

    // Sets a fault through the server's control request, as a tester would.
    void SetFault(std::string_view path, const nlohmann::json& params) {
        bool done = false;
        platform::WebTransfer transfer;
        transfer.Method = "POST";
        transfer.Url = server.Url(standin::StandinServer::ControlPath);
        transfer.Body = nlohmann::json{{"path", path}, {"params", params}}.dump();
        transport->Send(std::move(transfer), [&](platform::WebTransferResult result) {
            done = result.Outcome == platform::WebTransferOutcome::Completed && result.HttpStatus == 200;
        });
        ASSERT_TRUE(platform::testing::TickUntil(*engine, [&] { return done; }));
    }
};

TEST_F(PublisherStandinTest, AMessageIsDeliveredAndLeavesTheQueue) {
    controller->Init();
    ASSERT_EQ(controller->GetUnsentMessagesCount(), 1u);
    ASSERT_TRUE(
        platform::testing::TickUntil(*engine, [&] { return controller->GetUnsentMessagesCount() == 0; }));
    EXPECT_EQ(server.RequestCount(standin::PublisherRoutes::EventPath), 1);
}

TEST_F(PublisherStandinTest, AStatusOf400KeepsTheMessageUntilTheCollectorTakesIt) {
    SetFault(standin::PublisherRoutes::EventPath, {{"status", "400"}});
    controller->Init();
    ASSERT_TRUE(platform::testing::TickUntil(*engine, [&] { return log.Contains("added to unsent 1"); }));
    EXPECT_EQ(controller->GetUnsentMessagesCount(), 1u);
    SetFault(standin::PublisherRoutes::EventPath, nlohmann::json::object());
    // The next steps (every 2 s) deliver it.
    ASSERT_TRUE(
        platform::testing::TickUntil(*engine, [&] { return controller->GetUnsentMessagesCount() == 0; }));
    EXPECT_GE(server.RequestCount(standin::PublisherRoutes::EventPath), 2);
}

TEST_F(PublisherStandinTest, AFailedRegistrationIsRetriedEvery15SecondsUntilTheOptionsArrive) {
    SetFault(standin::PublisherRoutes::RegistrationPath, {{"mode", "error"}});
    auto service = std::make_shared<BrimbleAnalyticsService>(controller);
    BrimbleAnalyticsSessionTask task(
        service, controller, std::make_shared<ServerLiveopsRequest>(web), sender,
        std::make_shared<JsonBrimbleMemorySerializer>(std::make_shared<StubBrimbleSaveDataEncoder>()), clock);
    worker->Start(task.Start());
    service->Init({});
    ASSERT_TRUE(platform::testing::TickUntil(
        *engine, [&] { return server.RequestCount(standin::PublisherRoutes::RegistrationPath) == 1; }));
    ASSERT_TRUE(platform::testing::TickUntil(
        *engine, [&] { return task.GetStatus() == BrimbleAnalyticsSessionTask::Status::Idle; }));
    const double failedAt = clock->Now();
    SetFault(standin::PublisherRoutes::RegistrationPath,
             {{"uuid", "feedfacefeedfacefeedface"}, {"chunk", "3"}});
    ASSERT_TRUE(platform::testing::TickUntil(
        *engine, [&] { return task.GetStatus() == BrimbleAnalyticsSessionTask::Status::Done; }));
    EXPECT_EQ(server.RequestCount(standin::PublisherRoutes::RegistrationPath), 2);
    EXPECT_GE(clock->Now() - failedAt, 15.0 - 0.1);
    EXPECT_EQ(controller->GetLocalData()->Uuid, "feedfacefeedfacefeedface");
    EXPECT_EQ(controller->GetEventsInChunk(), 3);
    EXPECT_TRUE(service->CouldSendEvents());
}

}  // namespace
}  // namespace Common::BrimbleAnalytics
