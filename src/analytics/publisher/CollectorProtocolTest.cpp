#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "analytics/publisher/BrimbleSender.h"
#include "analytics/publisher/IBrimbleSerializer.h"
#include "analytics/publisher/JsonBrimbleMemorySerializer.h"
#include "analytics/publisher/LocalLiveopsRequest.h"
#include "analytics/publisher/ServerLiveopsRequest.h"
#include "analytics/publisher/ServerTimeRequest.h"
#include "analytics/publisher/SettingsConfigDto.h"
#include "analytics/publisher/StubBrimbleSaveDataEncoder.h"
#include "platform/testing/FakeClocks.h"
#include "platform/testing/LogCapture.h"
#include "util/web/testing/FakeWebTransport.h"

namespace Common::BrimbleAnalytics {
namespace {

struct BrimbleSenderTest : ::testing::Test {
    platform::testing::LogCapture log;
    std::shared_ptr<ProjectUtils::testing::FakeWebTransport> transport =
        std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    std::shared_ptr<platform::testing::FakeRealClock> clock =
        std::make_shared<platform::testing::FakeRealClock>(0.5);
    std::shared_ptr<BrimbleWebRequest> web =
        std::make_shared<BrimbleWebRequest>(transport, BrimbleHosts{"http://127.0.0.1:9", {}});
    BrimbleSender sender{web, clock};
    std::vector<SendBrimbleResult> results;

    void Send(std::int32_t hash) {
        sender.Send(BrimbleMessageDto{{}, hash},
                    [this](const SendBrimbleResult& r) { results.push_back(r); });
    }
};

TEST_F(BrimbleSenderTest, NothingGoesOutInTheFirstGapOfTheRun) {
    Send(1);
    EXPECT_TRUE(transport->Sent.empty());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].IsSuccess);
    EXPECT_EQ(results[0].Message.Hash, 1);
    EXPECT_TRUE(log.Contains("too early send"));
}

TEST_F(BrimbleSenderTest, ASendHalfASecondAfterThePreviousIsTooEarlyAndOneAfter101GoesOut) {
    clock->Set(10.0);
    Send(1);
    ASSERT_EQ(transport->Sent.size(), 1u);
    EXPECT_TRUE(log.Contains("send events to server"));
    clock->Set(10.5);
    Send(2);
    EXPECT_EQ(transport->Sent.size(), 1u);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].IsSuccess);
    EXPECT_TRUE(log.Contains("too early send"));
    clock->Set(11.01);
    Send(3);
    EXPECT_EQ(transport->Sent.size(), 2u);
    // Exactly the gap is still too early.
    clock->Set(12.01);
    Send(4);
    EXPECT_EQ(transport->Sent.size(), 2u);
    transport->Reply(200, "");
    transport->Reply(503, "");
    ASSERT_EQ(results.size(), 4u);
    EXPECT_TRUE(results[2].IsSuccess);
    EXPECT_EQ(results[2].Message.Hash, 1);
    EXPECT_FALSE(results[3].IsSuccess);
    EXPECT_EQ(results[3].Message.Hash, 3);
}

TEST_F(BrimbleSenderTest, TheOptionsChangeTheGap) {
    sender.SetOptions(5.0f);
    clock->Set(4.0);
    Send(1);
    EXPECT_TRUE(transport->Sent.empty());
    clock->Set(5.5);
    Send(2);
    EXPECT_EQ(transport->Sent.size(), 1u);
}

TEST(CollectorProtocolTest, WithoutAHostTheFailureIsReportedAtOnce) {
    platform::testing::LogCapture log;
    auto transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    auto web = std::make_shared<BrimbleWebRequest>(transport, BrimbleHosts{});
    std::vector<RequestResult> results;
    ServerLiveopsRequest liveops(web);
    liveops.GetOptions({}, [&](const RequestResult& r) { results.push_back(r); });
    web->Post([&](const RequestResult& r) { results.push_back(r); });
    EXPECT_TRUE(transport->Sent.empty());
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[0].IsSucess);
    EXPECT_TRUE(log.Contains("no answer can come"));
}

TEST(CollectorProtocolTest, ADisposedWaiterStillReports) {
    platform::testing::LogCapture log;
    auto transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    BrimbleWebRequest web(transport, BrimbleHosts{"http://127.0.0.1:9", "http://127.0.0.1:10"});
    std::vector<RequestResult> results;
    auto waiter = web.Post([&](const RequestResult& r) { results.push_back(r); });
    EXPECT_EQ(transport->Sent[0].Url, "http://127.0.0.1:10/api/data/time");
    EXPECT_EQ(transport->Sent[0].Body, "null");
    waiter->Dispose();
    transport->Reply(200, "{}");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].IsSucess);
    EXPECT_EQ(results[0].Error, "already disposed");
}

TEST(CollectorProtocolTest, TheRegistrationGoesToApiNewAndGivesTheReplyUnchanged) {
    auto transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    auto web = std::make_shared<BrimbleWebRequest>(transport, BrimbleHosts{"http://127.0.0.1:9", {}});
    std::vector<RequestResult> results;
    ServerLiveopsRequest liveops(web);
    liveops.GetOptions({"", "device-1"}, [&](const RequestResult& r) { results.push_back(r); });
    ASSERT_EQ(transport->Sent.size(), 1u);
    EXPECT_EQ(transport->Sent[0].Url, "http://127.0.0.1:9/api/new");
    EXPECT_EQ(nlohmann::json::parse(*transport->Sent[0].Body)["uuid"], "");
    transport->Reply(200, R"({"uuid":"x"})");
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSucess);
    EXPECT_EQ(results[0].Result, R"({"uuid":"x"})");
}

TEST(CollectorProtocolTest, TheLocalOptionsReplyReadsAsPlainJsonWithAnEmptyStopEntry) {
    std::vector<RequestResult> results;
    LocalLiveopsRequest("abcdef0123456789abcdef01").GetOptions({}, [&](const RequestResult& r) {
        results.push_back(r);
    });
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].IsSucess);
    JsonBrimbleMemorySerializer serializer(std::make_shared<StubBrimbleSaveDataEncoder>());
    const auto options = serializer.Load<SettingsConfigDto>(results[0].Result);
    ASSERT_TRUE(options.IsExist);
    EXPECT_EQ(options.Object->Uuid, "abcdef0123456789abcdef01");
    EXPECT_EQ(options.Object->ServerTime, 1698394730);
    EXPECT_EQ(options.Object->EventStopList, (std::vector<std::optional<std::string>>{std::string()}));
    ASSERT_TRUE(options.Object->ClientConfig.has_value());
    EXPECT_EQ(options.Object->ClientConfig->EventsChunkCount, 4);
    EXPECT_EQ(options.Object->ClientConfig->TimeSendingTimeout, 1);
    EXPECT_EQ(options.Object->ClientConfig->TimeSendingRepeat, 2);
    EXPECT_EQ(options.Object->ClientConfig->MaxMessagesInStack, 10000);
}

TEST(CollectorProtocolTest, OptionsRepliesOfTheWrongShapeDoNotRead) {
    platform::testing::LogCapture log;
    JsonBrimbleMemorySerializer serializer(std::make_shared<StubBrimbleSaveDataEncoder>());
    for (const char* reply : {"[]", R"({"uuid": 5})", R"({"client_config": 3})",
                              R"({"event_stop_list": [1]})", R"({"server_time": "x"})", "<html>", ""}) {
        EXPECT_FALSE(serializer.Load<SettingsConfigDto>(reply).IsExist) << reply;
    }
    const auto bare = serializer.Load<SettingsConfigDto>("{}");
    ASSERT_TRUE(bare.IsExist);
    EXPECT_FALSE(bare.Object->ClientConfig.has_value());
}

TEST(CollectorProtocolTest, TheServerClockMovesWithRealTimeOnly) {
    auto real = std::make_shared<platform::testing::FakeRealClock>(50.0);
    ServerTimeRequest clock(1'698'394'730, 40.0, real);
    EXPECT_TRUE(clock.IsServer());
    EXPECT_EQ(clock.GetTime(), 1'698'394'740);
    real->Advance(5.5);
    EXPECT_EQ(clock.GetServerTime(), 1'698'394'745);
    EXPECT_EQ(ServerTimeRequest(std::nullopt, 0, real).GetServerTime(), 0);
}

}  // namespace
}  // namespace Common::BrimbleAnalytics
