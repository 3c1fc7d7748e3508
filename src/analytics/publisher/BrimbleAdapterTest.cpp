/*
 * Checks snake-case naming, then drives the reporter, the session handler and the session task
 * against an AnalyticController built by a harness. Starting the service queues a start_session
 * message, so later counts begin at one. The session task tests step the coroutine by hand with
 * MoveNext and answer its web requests through the fake transport. Time moves when a test sets or
 * advances the harness clock.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "analytics/publisher/BrimbleAnalyticsReporter.h"
#include "analytics/publisher/BrimbleAnalyticsSessionHandler.h"
#include "analytics/publisher/BrimbleAnalyticsSessionTask.h"
#include "analytics/publisher/BrimbleAnalyticsUtils.h"
#include "analytics/publisher/JsonBrimbleMemorySerializer.h"
#include "analytics/publisher/LocalLiveopsRequest.h"
#include "analytics/publisher/ServerLiveopsRequest.h"
#include "analytics/publisher/StubBrimbleSaveDataEncoder.h"
#include "analytics/publisher/testing/PublisherHarness.h"

namespace Common::BrimbleAnalytics {
namespace {

using testing::PublisherHarness;

TEST(BrimbleAnalyticsUtilsTest, SnakeCase) {
    // A capital starts a new word after a non-capital or before a lowercase letter: in ABCDef that
    // is D alone. In x_Y the underscore counts as a non-capital, so a second one is added.
    const std::pair<const char*, const char*> cases[] = {
        {"WinGame", "win_game"},
        {"userID", "user_id"},
        {"ABCDef", "abc_def"},
        {"collectible_cars", "collectible_cars"},
        {"BankDeposit", "bank_deposit"},
        {"DepositID", "deposit_id"},
        {"A", "a"},
        {"", ""},
        {"level2Up", "level2_up"},
        {"x_Y", "x__y"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(BrimbleAnalyticsUtils::ToSnakeCase(in), out) << in;
    }
}

// Members are built in the order they are declared: the controller needs the harness, the service
// needs the controller, and the reporter needs both.
struct BrimbleAdapterTest : ::testing::Test {
    PublisherHarness Harness;
    // With a chunk of one, an event forms a message at once, so the unsent count is a count of
    // events.
    std::shared_ptr<AnalyticController> Controller{Harness.Make(10000, 1)};
    std::shared_ptr<BrimbleAnalyticsService> Service = std::make_shared<BrimbleAnalyticsService>(Controller);
    BrimbleAnalyticsReporter Reporter{Service, Controller};

    // Tests call this themselves, so they can first check what happens before the service runs.
    void Start() {
        bool done = false;
        Service->Init([&](ProjectUtils::IService& s) { done = &s == Service.get(); });
        // Init calls back before it returns, so the local flag is already set here. A failed
        // ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(done);
        EXPECT_EQ(Service->Order(), 1);
    }
};

TEST_F(BrimbleAdapterTest, EventsWaitForTheUuidAndReachTheLibraryInSnakeCase) {
    Statistics::IReporter::Parameters parameters;
    parameters.Emplace("DepositID", std::int32_t{7});
    // 12,500,000 units read as 12.5, the text expected below.
    parameters.Emplace("Amount", Statistics::Decimal::FromUnits(12'500'000));
    Reporter.LogEvent({}, "BankDeposit", &parameters);  // not started
    Start();
    Reporter.LogEvent({}, "BankDeposit", &parameters);    // no uuid: dropped, not buffered
    EXPECT_EQ(Controller->GetUnsentMessagesCount(), 1u);  // the start_session only
    Controller->SetUuid("u-1", 5);
    EXPECT_EQ(Harness.Uid->UserId, "u-1");
    Harness.RealClock->Advance(5);
    Reporter.LogEvent({}, "BankDeposit", &parameters);
    // The start_session and this one event; the two earlier calls left nothing behind. It is an
    // ASSERT because back() needs a non-empty queue.
    ASSERT_EQ(Controller->GetUnsentMessagesCount(), 2u);
    const auto& event = Controller->GetUnsentMessages().back().Message.Messages[0];
    EXPECT_EQ(event.Key, "bank_deposit");
    // The int32 keeps its type, while the decimal beside it arrives as text.
    EXPECT_EQ(event.CustomProperties.At("deposit_id"), BrimbleValue(std::int32_t{7}));
    EXPECT_EQ(event.CustomProperties.At("amount"), BrimbleValue(std::string("12.5")));
    EXPECT_EQ(Reporter.GetNetworks(), (Statistics::NetworkList{"BrimbleAnalytics"}));
}

TEST_F(BrimbleAdapterTest, UserPropertiesAreKeptFromTheStartOnAsTexts) {
    Statistics::UserProps props;
    props.Emplace("PlayerAge", std::int32_t{20});
    props.Emplace("HasCar", true);
    props.Emplace("Share", 0.25);
    Reporter.SetUserProps({}, props);
    // The local data does not exist before Init, and the reporter returns without touching the
    // controller.
    EXPECT_FALSE(Controller->GetLocalData().has_value());
    Start();
    // No uuid has been set: user properties need the started service and nothing more.
    Reporter.SetUserProps({}, props);
    const auto& stored = Controller->GetLocalData()->UserProperties;
    EXPECT_EQ(stored.At("player_age"), "20");
    EXPECT_EQ(stored.At("has_car"), "True");
    EXPECT_EQ(stored.At("share"), "0.25");
}

TEST_F(BrimbleAdapterTest, ARestartedSessionSendsTheLastTimeAndANewStart) {
    BrimbleAnalyticsSessionHandler handler(Service, Controller);
    handler.OnPauseSession();  // not started: nothing
    EXPECT_FALSE(std::filesystem::exists(Harness.Folder.Path() / "Data" / "general_data.json"));
    Start();
    // The clock reading becomes the session length, the 130.0 expected in session_time below.
    Harness.RealClock->Set(130);
    handler.OnPauseSession();
    EXPECT_TRUE(std::filesystem::exists(Harness.Folder.Path() / "Data" / "general_data.json"));
    // A plain resume continues session 0 and queues nothing.
    handler.OnResumeSession(ProjectUtils::SessionStatus::SessionResumed);
    EXPECT_EQ(Controller->GetLocalData()->SessionId, 0);
    EXPECT_EQ(Controller->GetUnsentMessagesCount(), 1u);
    // A restart adds two messages behind the first start_session: the time of the ended session,
    // then the start of session 1.
    handler.OnResumeSession(ProjectUtils::SessionStatus::SessionRestarted);
    EXPECT_EQ(Controller->GetLocalData()->SessionId, 1);
    const auto& queue = Controller->GetUnsentMessages();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[1].Message.Messages[0].Key, "session_time");
    EXPECT_EQ(queue[1].Message.Messages[0].CustomProperties.At("time"), BrimbleValue(130.0));
    EXPECT_EQ(queue[2].Message.Messages[0].Key, "start_session");
    EXPECT_EQ(queue[2].Message.Messages[0].CustomProperties.At("id_session"), BrimbleValue(std::int64_t{1}));
}

struct BrimbleSessionTaskTest : BrimbleAdapterTest {
    // Reads the reply bodies, which these tests write as plain JSON.
    std::shared_ptr<JsonBrimbleMemorySerializer> Serializer =
        std::make_shared<JsonBrimbleMemorySerializer>(std::make_shared<StubBrimbleSaveDataEncoder>());
};

TEST_F(BrimbleSessionTaskTest, AFailedRegistrationIsRetriedEvery15Seconds) {
    BrimbleAnalyticsSessionTask task(Service, Controller, std::make_shared<ServerLiveopsRequest>(Harness.Web),
                                     Harness.Sender, Serializer, Harness.RealClock);
    EXPECT_FALSE(task.ShouldRestartOnResume());
    engine::Routine routine = task.Start();
    routine.MoveNext();  // waits for the service
    EXPECT_TRUE(std::holds_alternative<engine::WaitUntil>(routine.GetCurrent()));
    Start();
    // Taken after Start(), since the start_session delivery is already among the sent requests.
    const std::size_t before = Harness.Transport->Sent.size();
    // MoveNext resumes past a yielded wait without checking it, so the test decides when a wait is
    // over.
    routine.MoveNext();
    ASSERT_EQ(Harness.Transport->Sent.size(), before + 1);
    EXPECT_EQ(Harness.Transport->Sent.back().Url, std::string(PublisherHarness::CollectorUrl) + "/api/new");
    EXPECT_EQ(task.GetStatus(), BrimbleAnalyticsSessionTask::Status::Busy);
    // The open start_session delivery goes first in the fake's order.
    Harness.Transport->Reply(200, "{}");
    // The failure puts the task back to Idle, which ends its wait for the reply and leads to the
    // cooldown.
    Harness.Transport->Reply(500, "");
    EXPECT_EQ(task.GetStatus(), BrimbleAnalyticsSessionTask::Status::Idle);
    routine.MoveNext();
    const auto* wait = std::get_if<engine::WaitForSecondsRealtime>(&routine.GetCurrent());
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->Seconds, 15.0f);
    // The 15 seconds are stepped over, not waited out, and the second request goes out at once.
    routine.MoveNext();
    EXPECT_EQ(Harness.Transport->Sent.size(), before + 2);

    // This time the collector answers: its options apply and the task ends.
    Harness.RealClock->Advance(3);
    // This reply comes 3 s after its request, so the server clock starts from 1,700,000,003. The
    // chunk size, queue limit and repeat period go to the controller, the sending timeout to the
    // sender.
    Harness.Transport->Reply(200, R"({"uuid":"u-9","server_time":1700000000,"event_stop_list":["level_up"],)"
                                  R"("client_config":{"events_chunk_count":6,"time_sending_timeout":3,)"
                                  R"("time_sending_repeat":5,"max_messages_in_stack":50}})");
    EXPECT_EQ(task.GetStatus(), BrimbleAnalyticsSessionTask::Status::Done);
    EXPECT_FALSE(routine.MoveNext());
    EXPECT_EQ(Controller->GetLocalData()->Uuid, "u-9");
    // Holds the reply's server_time unchanged, without the 3 s round trip.
    EXPECT_EQ(Controller->GetLocalData()->RegistrationUuid, 1'700'000'000);
    EXPECT_EQ(Controller->GetEventsInChunk(), 6);
    EXPECT_EQ(Controller->GetMaxUnsentMessages(), 50);
    EXPECT_EQ(Controller->GetLifeLogic().GetPeriod(), 5.0f);
    EXPECT_TRUE(Service->CouldSendEvents());
    // The server clock counts the round trip (3 s) from the reply's time on.
    Controller->SendEvent("stamp", {});
    // A stopped event stays out.
    Controller->SendEvent("level_up", {});
    // The stamp event waits in the cache, as one event does not fill a chunk of six.
    EXPECT_EQ(Controller->GetCachedMessagesCount(), 1u);
    // The chunk from the options is six events; the gap from the options, 3 s since the last
    // send, has not passed yet.
    const std::size_t sent = Harness.Transport->Sent.size();
    // Five more join the stamp event to make six, which form one message.
    for (int i = 0; i < 5; ++i) {
        Controller->SendEvent("fill", {});
    }
    EXPECT_EQ(Controller->GetUnsentMessagesCount(), 1u);
    EXPECT_EQ(Harness.Transport->Sent.size(), sent);
    EXPECT_TRUE(Harness.Log.Contains("too early send"));
    // Brings the time since the last send to 3.5 s; exactly 3 s was still too early.
    Harness.RealClock->Advance(0.5);
    // Six more complete a second chunk, which triggers a new attempt to send.
    for (int i = 0; i < 6; ++i) {
        Controller->SendEvent("fill", {});
    }
    EXPECT_EQ(Harness.Transport->Sent.size(), sent + 1);
}

TEST_F(BrimbleSessionTaskTest, TheServerClockStampsEventsAfterTheOptions) {
    // The local request answers inside the GetOptions call, so the task gets to Done without a
    // transport reply.
    BrimbleAnalyticsSessionTask task(Service, Controller, std::make_shared<LocalLiveopsRequest>("local-uuid"),
                                     Harness.Sender, Serializer, Harness.RealClock);
    Start();
    engine::Routine routine = task.Start();
    // The first step stops at the wait for the service; the second makes the request and gets its
    // answer.
    routine.MoveNext();
    routine.MoveNext();
    EXPECT_EQ(task.GetStatus(), BrimbleAnalyticsSessionTask::Status::Done);
    EXPECT_FALSE(routine.MoveNext());
    // The local options replace the chunk of one that the harness was made with.
    EXPECT_EQ(Controller->GetEventsInChunk(), 4);
    EXPECT_EQ(Controller->GetMaxUnsentMessages(), 10000);
    EXPECT_EQ(Controller->GetLifeLogic().GetPeriod(), 2.0f);
    // No time passes between request and reply, so these 10 s are the whole difference from
    // ServerTime in the stamp.
    Harness.RealClock->Advance(10);
    // Four events fill a chunk, which moves them from the cache to the unsent queue read below.
    for (int i = 0; i < 4; ++i) {
        Controller->SendEvent("stamp", {});
    }
    const auto& event = Controller->GetUnsentMessages().back().Message.Messages[0];
    EXPECT_EQ(event.RequiredProperties.At("event_server_timestamp"),
              BrimbleValue(std::int64_t{LocalLiveopsRequest::ServerTime + 10}));
    EXPECT_EQ(event.RequiredProperties.At("uuid"), BrimbleValue(std::string("local-uuid")));
}

TEST_F(BrimbleSessionTaskTest, AReplyThatDoesNotReadStillEndsTheTask) {
    BrimbleAnalyticsSessionTask task(Service, Controller, std::make_shared<ServerLiveopsRequest>(Harness.Web),
                                     Harness.Sender, Serializer, Harness.RealClock);
    Start();
    engine::Routine routine = task.Start();
    routine.MoveNext();
    routine.MoveNext();
    Harness.Transport->Reply(200, "{}");  // the start_session delivery
    // The request succeeds but its body does not parse, so no uuid or option is applied and the
    // chunk stays at one.
    Harness.Transport->Reply(200, "<html>");
    EXPECT_EQ(task.GetStatus(), BrimbleAnalyticsSessionTask::Status::Done);
    EXPECT_FALSE(Controller->GetLocalData()->Uuid.has_value());
    EXPECT_EQ(Controller->GetEventsInChunk(), 1);
}

}  // namespace
}  // namespace Common::BrimbleAnalytics
