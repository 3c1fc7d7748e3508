/*
 * Drives the sender, the liveops requests, the options reader and the server clock with a fake
 * transport and fake clocks, so no test has to wait. A request lands in the transport's Sent list,
 * Reply answers it, and the callbacks append what they got to Results. Refused sends and requests
 * without a host reach Results without a Reply, so its order can differ from the order of sending.
 */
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
    platform::testing::LogCapture Log;
    std::shared_ptr<ProjectUtils::testing::FakeWebTransport> Transport =
        std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    // Starts at half a second, inside the default gap of one second counted from 0.
    std::shared_ptr<platform::testing::FakeRealClock> Clock =
        std::make_shared<platform::testing::FakeRealClock>(0.5);
    std::shared_ptr<BrimbleWebRequest> Web =
        std::make_shared<BrimbleWebRequest>(Transport, BrimbleHosts{"http://127.0.0.1:9", {}});
    // Must stay below Web and Clock: members are initialised in declaration order, and this one is
    // built from both.
    BrimbleSender Sender{Web, Clock};
    std::vector<SendBrimbleResult> Results;

    // Messages carry no events; the hash alone tells them apart in Results.
    void Send(std::int32_t hash) {
        Sender.Send(BrimbleMessageDto{{}, hash},
                    [this](const SendBrimbleResult& r) { Results.push_back(r); });
    }
};

TEST_F(BrimbleSenderTest, NothingGoesOutInTheFirstGapOfTheRun) {
    Send(1);
    // The last send time starts at 0, and 0.5 - 0 is not above 1.
    EXPECT_TRUE(Transport->Sent.empty());
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_FALSE(Results[0].IsSuccess);
    EXPECT_EQ(Results[0].Message.Hash, 1);
    EXPECT_TRUE(Log.Contains("too early send"));
}

TEST_F(BrimbleSenderTest, ASendHalfASecondAfterThePreviousIsTooEarlyAndOneAfter101GoesOut) {
    Clock->Set(10.0);
    Send(1);
    ASSERT_EQ(Transport->Sent.size(), 1u);
    EXPECT_TRUE(Log.Contains("send events to server"));
    Clock->Set(10.5);
    Send(2);
    // Still the one transfer from before: 10.5 - 10 is 0.5. The refusal is reported at once, so
    // message 2 comes first in Results while message 1 still waits for its reply.
    EXPECT_EQ(Transport->Sent.size(), 1u);
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_FALSE(Results[0].IsSuccess);
    EXPECT_TRUE(Log.Contains("too early send"));
    // The gap runs from the accepted send at 10, giving 1.01. Had the refusal at 10.5 moved the
    // last send time, this would be 0.51 and too early.
    Clock->Set(11.01);
    Send(3);
    EXPECT_EQ(Transport->Sent.size(), 2u);
    // Exactly the gap is still too early.
    Clock->Set(12.01);
    // Doubles between 8 and 16 are evenly spaced, so 12.01 - 11.01 comes out as exactly 1 and the
    // strict comparison refuses it.
    Send(4);
    EXPECT_EQ(Transport->Sent.size(), 2u);
    // Replies answer the pending transfers in the order they were sent, so 200 goes to message 1
    // and 503 to message 3. Results then holds messages 2, 4, 1 and 3.
    Transport->Reply(200, "");
    Transport->Reply(503, "");
    ASSERT_EQ(Results.size(), 4u);
    EXPECT_TRUE(Results[2].IsSuccess);
    EXPECT_EQ(Results[2].Message.Hash, 1);
    EXPECT_FALSE(Results[3].IsSuccess);
    EXPECT_EQ(Results[3].Message.Hash, 3);
}

TEST_F(BrimbleSenderTest, TheOptionsChangeTheGap) {
    Sender.SetOptions(5.0f);
    // 4 seconds would pass the default gap but not the new one of 5; at 5.5 the send goes out.
    Clock->Set(4.0);
    Send(1);
    EXPECT_TRUE(Transport->Sent.empty());
    Clock->Set(5.5);
    Send(2);
    EXPECT_EQ(Transport->Sent.size(), 1u);
}

TEST(CollectorProtocolTest, WithoutAHostTheFailureIsReportedAtOnce) {
    platform::testing::LogCapture Log;
    auto Transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    // Both hosts are empty, so the registration and the time request each end up without a
    // transfer.
    auto Web = std::make_shared<BrimbleWebRequest>(Transport, BrimbleHosts{});
    std::vector<RequestResult> Results;
    ServerLiveopsRequest liveops(Web);
    liveops.GetOptions({}, [&](const RequestResult& r) { Results.push_back(r); });
    Web->Post([&](const RequestResult& r) { Results.push_back(r); });
    EXPECT_TRUE(Transport->Sent.empty());
    // Both callbacks have run although nothing called Reply.
    ASSERT_EQ(Results.size(), 2u);
    EXPECT_FALSE(Results[0].IsSucess);
    EXPECT_TRUE(Log.Contains("no answer can come"));
}

TEST(CollectorProtocolTest, ADisposedWaiterStillReports) {
    platform::testing::LogCapture Log;
    auto Transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    // The two hosts differ by port, so the URL shows which of them Post used.
    BrimbleWebRequest Web(Transport, BrimbleHosts{"http://127.0.0.1:9", "http://127.0.0.1:10"});
    std::vector<RequestResult> Results;
    auto waiter = Web.Post([&](const RequestResult& r) { Results.push_back(r); });
    EXPECT_EQ(Transport->Sent[0].Url, "http://127.0.0.1:10/api/data/time");
    EXPECT_EQ(Transport->Sent[0].Body, "null");
    waiter->Dispose();
    // A good reply after Dispose still gives a failure, and the callback runs once in all.
    Transport->Reply(200, "{}");
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_FALSE(Results[0].IsSucess);
    EXPECT_EQ(Results[0].Error, "already disposed");
}

TEST(CollectorProtocolTest, TheRegistrationGoesToApiNewAndGivesTheReplyUnchanged) {
    auto Transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    auto Web = std::make_shared<BrimbleWebRequest>(Transport, BrimbleHosts{"http://127.0.0.1:9", {}});
    std::vector<RequestResult> Results;
    ServerLiveopsRequest liveops(Web);
    liveops.GetOptions({"", "device-1"}, [&](const RequestResult& r) { Results.push_back(r); });
    ASSERT_EQ(Transport->Sent.size(), 1u);
    EXPECT_EQ(Transport->Sent[0].Url, "http://127.0.0.1:9/api/new");
    // Parsed rather than compared as text, so the check does not depend on field order or on the
    // other fields.
    EXPECT_EQ(nlohmann::json::parse(*Transport->Sent[0].Body)["uuid"], "");
    Transport->Reply(200, R"({"uuid":"x"})");
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_TRUE(Results[0].IsSucess);
    // The body arrives as raw text; reading it as options is left to the caller.
    EXPECT_EQ(Results[0].Result, R"({"uuid":"x"})");
}

TEST(CollectorProtocolTest, TheLocalOptionsReplyReadsAsPlainJsonWithAnEmptyStopEntry) {
    std::vector<RequestResult> Results;
    // No transport takes part, and the request is a temporary, so the callback has to run before
    // this statement ends.
    LocalLiveopsRequest("abcdef0123456789abcdef01").GetOptions({}, [&](const RequestResult& r) {
        Results.push_back(r);
    });
    ASSERT_EQ(Results.size(), 1u);
    EXPECT_TRUE(Results[0].IsSucess);
    JsonBrimbleMemorySerializer serializer(std::make_shared<StubBrimbleSaveDataEncoder>());
    const auto options = serializer.Load<SettingsConfigDto>(Results[0].Result);
    ASSERT_TRUE(options.IsExist);
    EXPECT_EQ(options.Object->Uuid, "abcdef0123456789abcdef01");
    EXPECT_EQ(options.Object->ServerTime, 1698394730);
    // Entries are optional texts: the list must hold one that is present, since a null entry would
    // compare unequal.
    EXPECT_EQ(options.Object->EventStopList, (std::vector<std::optional<std::string>>{std::string()}));
    ASSERT_TRUE(options.Object->ClientConfig.has_value());
    EXPECT_EQ(options.Object->ClientConfig->EventsChunkCount, 4);
    EXPECT_EQ(options.Object->ClientConfig->TimeSendingTimeout, 1);
    EXPECT_EQ(options.Object->ClientConfig->TimeSendingRepeat, 2);
    EXPECT_EQ(options.Object->ClientConfig->MaxMessagesInStack, 10000);
}

TEST(CollectorProtocolTest, OptionsRepliesOfTheWrongShapeDoNotRead) {
    platform::testing::LogCapture Log;
    JsonBrimbleMemorySerializer serializer(std::make_shared<StubBrimbleSaveDataEncoder>());
    // An array as the root, four fields of the wrong type, text that is not JSON, and no text at
    // all; each must fail by itself without throwing.
    for (const char* reply : {"[]", R"({"uuid": 5})", R"({"client_config": 3})",
                              R"({"event_stop_list": [1]})", R"({"server_time": "x"})", "<html>", ""}) {
        // Streaming the reply names the case that failed.
        EXPECT_FALSE(serializer.Load<SettingsConfigDto>(reply).IsExist) << reply;
    }
    // A missing field is no error, unlike one of the wrong type: the empty object reads and leaves
    // ClientConfig unset.
    const auto bare = serializer.Load<SettingsConfigDto>("{}");
    ASSERT_TRUE(bare.IsExist);
    EXPECT_FALSE(bare.Object->ClientConfig.has_value());
}

TEST(CollectorProtocolTest, TheServerClockMovesWithRealTimeOnly) {
    auto real = std::make_shared<platform::testing::FakeRealClock>(50.0);
    // The server time belongs to second 40 of the real clock, which now stands at 50, so 10
    // seconds are added.
    ServerTimeRequest Clock(1'698'394'730, 40.0, real);
    EXPECT_TRUE(Clock.IsServer());
    EXPECT_EQ(Clock.GetTime(), 1'698'394'740);
    real->Advance(5.5);
    // 15.5 seconds have passed since second 40; the half second is dropped, giving 745 at the end
    // and not 746.
    EXPECT_EQ(Clock.GetServerTime(), 1'698'394'745);
    // Without a server time the answer is 0, however far the real clock has run.
    EXPECT_EQ(ServerTimeRequest(std::nullopt, 0, real).GetServerTime(), 0);
}

}  // namespace
}  // namespace Common::BrimbleAnalytics
