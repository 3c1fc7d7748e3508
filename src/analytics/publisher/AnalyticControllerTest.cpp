#include "analytics/publisher/AnalyticController.h"

#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "analytics/publisher/AnalyticsBuilder.h"
#include "analytics/publisher/testing/PublisherHarness.h"

namespace Common::BrimbleAnalytics {
namespace {

using testing::PublisherHarness;

nlohmann::json SentBody(const PublisherHarness& h, std::size_t index) {
    return nlohmann::json::parse(*h.Transport->Sent.at(index).Body);
}

std::string Sent(const nlohmann::json& event, const char* list, const char* key) {
    for (const auto& property : event[list]) {
        if (property["key"] == key) {
            return property["value"];
        }
    }
    return "<none>";
}

std::vector<std::string> QueueKeys(const AnalyticController& controller) {
    std::vector<std::string> keys;
    for (const auto& queued : controller.GetUnsentMessages()) {
        std::string key;
        for (const auto& event : queued.Message.Messages) {
            key += (key.empty() ? "" : "+") + event.Key;
        }
        keys.push_back(key);
    }
    return keys;
}

std::int64_t Lost(const AnalyticController& controller) {
    const auto& value =
        controller.GetUnsentMessages().front().Message.Messages[0].CustomProperties.At("messages_lost");
    return std::holds_alternative<std::int32_t>(value) ? std::get<std::int32_t>(value)
                                                       : std::get<std::int64_t>(value);
}

TEST(AnalyticControllerTest, TheFourthEventOfAChunkMakesAMessageAndStartsADelivery) {
    PublisherHarness h;
    auto controller = h.Make(10000, 4);
    controller->Init();
    // Init's "start_session" is the first of the four.
    EXPECT_EQ(controller->GetCachedMessagesCount(), 1u);
    controller->SendEvent("level_up");
    controller->SendEvent("win_game");
    EXPECT_EQ(controller->GetCachedMessagesCount(), 3u);
    EXPECT_TRUE(h.Transport->Sent.empty());
    controller->SendEvent("bank_deposit", {{"deposit_id", std::int32_t{3}}});
    EXPECT_EQ(controller->GetCachedMessagesCount(), 0u);
    EXPECT_EQ(controller->GetUnsentMessagesCount(), 1u);
    ASSERT_EQ(h.Transport->Sent.size(), 1u);
    EXPECT_EQ(h.Transport->Sent[0].Url, std::string(PublisherHarness::CollectorUrl) + "/api/event");
    EXPECT_EQ(h.Transport->Sent[0].Method, "POST");
    EXPECT_EQ(h.Transport->Sent[0].ContentType, "application/json");
    const auto body = SentBody(h, 0);
    ASSERT_EQ(body["events"].size(), 4u);
    EXPECT_EQ(body["events"][0]["key"], "start_session");
    EXPECT_EQ(Sent(body["events"][0], "custom_properties", "id_session"), "0");
    EXPECT_EQ(Sent(body["events"][3], "custom_properties", "deposit_id"), "3");
    EXPECT_EQ(body["hash"], controller->GetUnsentMessages().front().Message.Hash);

    const auto& event = body["events"][1];
    EXPECT_EQ(Sent(event, "required_properties", "event_local_timestamp"), "1767225600");
    EXPECT_EQ(Sent(event, "required_properties", "event_server_timestamp"), "0");
    EXPECT_EQ(Sent(event, "required_properties", "device_id"), "device-1");
    EXPECT_EQ(Sent(event, "required_properties", "uuid"), "null");
    EXPECT_EQ(Sent(event, "required_properties", "platform"), "Android");
    EXPECT_EQ(Sent(event, "required_properties", "device_category"), "Phone");
    EXPECT_EQ(Sent(event, "required_properties", "device_language"), "English");
    EXPECT_EQ(Sent(event, "required_properties", "idfa"), platform::AdvertisingIdStandIn::LimitedId);

    h.Transport->Reply(200, "{}");
    EXPECT_EQ(controller->GetUnsentMessagesCount(), 0u);
}

TEST(AnalyticControllerTest, AFullQueueKeepsALossMarkerInFrontOfTheSurvivors) {
    PublisherHarness h;
    auto controller = h.Make(3, 1);
    controller->Init();  // A: the start_session, its delivery stays open
    controller->SendEvent("b");
    controller->SendEvent("c");
    EXPECT_EQ(QueueKeys(*controller), (std::vector<std::string>{"start_session", "b", "c"}));
    h.LocalClock->Advance(10);
    controller->SendEvent("d");
    EXPECT_EQ(QueueKeys(*controller), (std::vector<std::string>{"messages_failed", "c", "d"}));
    EXPECT_EQ(Lost(*controller), 1);
    EXPECT_TRUE(h.Log.Contains("MessagesCountOverflow"));
    const auto& first = controller->GetUnsentMessages().front().Message.Messages[0].CustomProperties;
    EXPECT_EQ(first.begin()->first, "end_date_local");
    EXPECT_FALSE(first.Contains("end_date_server"));  // no server clock yet
    h.LocalClock->Advance(10);
    controller->SendEvent("e");
    EXPECT_EQ(QueueKeys(*controller), (std::vector<std::string>{"messages_failed", "d", "e"}));
    EXPECT_EQ(Lost(*controller), 2);
    const auto& marker = controller->GetUnsentMessages().front().Message.Messages[0].CustomProperties;
    EXPECT_EQ(marker.At("start_date_local"), BrimbleValue(std::int64_t{1'767'225'610}));
    EXPECT_EQ(marker.At("end_date_local"), BrimbleValue(std::int64_t{1'767'225'620}));

    // A's delivery succeeds late: A is gone already, so nothing else leaves with it.
    h.Transport->Reply(200, "{}");
    EXPECT_EQ(controller->GetUnsentMessagesCount(), 3u);
}

TEST(AnalyticControllerTest, AQueueLimitBelowTwoIsRaisedToTwo) {
    PublisherHarness h;
    auto controller = h.Make(1, 1);
    EXPECT_EQ(controller->GetMaxUnsentMessages(), 2);
    EXPECT_TRUE(h.Log.Contains("kept at 2"));
    controller->SetOptions(0, 1, 0, {});
    EXPECT_EQ(controller->GetMaxUnsentMessages(), 2);
    controller->Init();
    controller->SendEvent("b");
    controller->SendEvent("c");
    EXPECT_EQ(QueueKeys(*controller), (std::vector<std::string>{"messages_failed", "c"}));
}

TEST(AnalyticControllerTest, AStatusOf400KeepsTheMessageQueued) {
    PublisherHarness h;
    auto controller = h.Make(10000, 1);
    controller->Init();
    ASSERT_EQ(h.Transport->Sent.size(), 1u);
    h.Transport->Reply(400, "bad");
    EXPECT_EQ(controller->GetUnsentMessagesCount(), 1u);
    EXPECT_TRUE(h.Log.Contains("added to unsent 1"));
    EXPECT_TRUE(h.Log.Contains("request result: ProtocolError + error: HTTP/1.1 400"));
    // The next step tries again.
    h.RealClock->Advance(2);
    h.Runner->Step();
    ASSERT_EQ(h.Transport->Sent.size(), 2u);
    h.Transport->Reply(200, "");
    EXPECT_EQ(controller->GetUnsentMessagesCount(), 0u);
}

TEST(AnalyticControllerTest, AConnectionErrorKeepsTheMessageQueued) {
    PublisherHarness h;
    auto controller = h.Make(10000, 1);
    controller->Init();
    h.Transport->TimeOut();
    EXPECT_EQ(controller->GetUnsentMessagesCount(), 1u);
    EXPECT_TRUE(h.Log.Contains("Timeout was reached"));
}

TEST(AnalyticControllerTest, ALateSuccessRemovesOnlyTheMessageItCarried) {
    PublisherHarness h;
    auto controller = h.Make(10000, 1);
    controller->Init();          // A goes out
    controller->SendEvent("b");  // too early: B waits
    h.RealClock->Advance(2);
    h.Runner->Step();  // A goes out again, its first reply still open
    ASSERT_EQ(h.Transport->RunningCount(), 2u);
    h.Transport->Reply(200, "{}");
    EXPECT_EQ(QueueKeys(*controller), (std::vector<std::string>{"b"}));
    h.Transport->Reply(200, "{}");
    EXPECT_EQ(QueueKeys(*controller), (std::vector<std::string>{"b"}));
}

TEST(AnalyticControllerTest, APeriodOf7SecondsSavesOnTheNinthStep) {
    PublisherHarness h;
    auto controller = h.Make();
    controller->Init();
    controller->SetOptions(0, 0, 7, {});
    const auto general = h.Folder.Path() / "Data" / "general_data.json";
    h.Runner->Step(8);
    EXPECT_FALSE(std::filesystem::exists(general));
    h.Runner->Step();
    EXPECT_TRUE(std::filesystem::exists(general));
    EXPECT_EQ(controller->GetSessionTimeEventsCount(), 1u);
}

TEST(AnalyticControllerTest, TheFourFilesSurviveARestart) {
    PublisherHarness h;
    std::int32_t hash = 0;
    {
        auto controller = h.Make(10000, 2);
        controller->Init();
        controller->SetUserProperty("age", "20");
        controller->SetUuid("u-1", 1'698'394'730);
        controller->SendEvent("level_up", {{"level", std::int32_t{3}}, {"share", 0.5}});  // message 1
        controller->SendEvent("win_game");
        hash = controller->GetUnsentMessages().front().Message.Hash;
        h.RealClock->Set(160.0);
        controller->SaveOnExit();
        controller->Dispose();
    }
    for (const char* file :
         {"events.json", "sessionevents.json", "unsentmessages.json", "general_data.json"}) {
        EXPECT_TRUE(std::filesystem::exists(h.Folder.Path() / "Data" / file)) << file;
    }
    h.Transport->Sent.clear();
    h.RealClock->Set(500.0);
    auto again = h.Make(10000, 2);
    again->Init();
    ASSERT_TRUE(again->GetLocalData().has_value());
    EXPECT_EQ(again->GetLocalData()->SessionId, 1);
    EXPECT_EQ(again->GetLocalData()->Uuid, "u-1");
    EXPECT_EQ(again->GetLocalData()->UserProperties.At("age"), "20");
    // The last session's length went out first as a message of its own, behind the stored one.
    EXPECT_EQ(QueueKeys(*again),
              (std::vector<std::string>{"start_session+level_up", "session_time", "win_game+start_session"}));
    EXPECT_EQ(again->GetUnsentMessages().front().Message.Hash, hash);
    EXPECT_EQ(again->GetSessionTimeEventsCount(), 0u);
    ASSERT_FALSE(h.Transport->Sent.empty());
    const auto body = SentBody(h, 0);
    // Through the files too the language goes out by name, and the numbers keep their text.
    EXPECT_EQ(Sent(body["events"][0], "required_properties", "device_language"), "English");
    EXPECT_EQ(Sent(body["events"][1], "custom_properties", "level"), "3");
    EXPECT_EQ(Sent(body["events"][1], "custom_properties", "share"), "0.5");
    EXPECT_EQ(Sent(body["events"][1], "user_properties", "age"), "20");
}

TEST(AnalyticControllerTest, BrokenFilesStartAfresh) {
    PublisherHarness h;
    std::filesystem::create_directories(h.Folder.Path() / "Data");
    std::ofstream(h.Folder.Path() / "Data" / "general_data.json") << "{broken";
    std::ofstream(h.Folder.Path() / "Data" / "unsentmessages.json")
        << R"([{"events":[{"key":"a","custom_properties":[{"key":"x"},{"key":"x"}]}],"hash":1}])";
    auto controller = h.Make();
    controller->Init();
    EXPECT_EQ(controller->GetLocalData()->SessionId, 0);
    EXPECT_EQ(controller->GetLocalData()->FirstLaunchInfo.FirstTimeStamp, 1'767'225'600);
    EXPECT_EQ(controller->GetUnsentMessagesCount(), 0u);
    EXPECT_TRUE(h.Log.Contains("a property key is there twice"));
}

TEST(AnalyticControllerTest, AnEventKeepsTheUserPropertiesOfItsMoment) {
    PublisherHarness h;
    auto controller = h.Make(10000, 3);
    controller->SetUserProperty("age", "19");
    EXPECT_TRUE(h.Log.Contains("u try add user property too early"));
    controller->Init();
    controller->SetUserProperty("age", "20");
    controller->SendEvent("first");
    controller->SetUserProperty("age", "21");
    controller->SendEvent("second");
    const auto body = SentBody(h, 0);
    EXPECT_EQ(Sent(body["events"][1], "user_properties", "age"), "20");
    EXPECT_EQ(Sent(body["events"][2], "user_properties", "age"), "21");

    controller->RemoveUserProperty("nothing");
    EXPECT_TRUE(h.Log.Contains("u haven't property with name nothing"));
    controller->RemoveUserProperty("age");
    EXPECT_FALSE(controller->GetLocalData()->UserProperties.Contains("age"));
}

TEST(AnalyticControllerTest, RefusedKeysAndTheStopList) {
    PublisherHarness h;
    auto controller = h.Make(10000, 100);
    controller->Init();
    controller->SendEvent("Level_Up");
    controller->SendEvent("");
    EXPECT_TRUE(h.Log.Contains("[AnalyticController] Key must be lowercase"));
    EXPECT_TRUE(h.Log.Contains("[AnalyticsEvent] Key cannot be null or empty: "));
    controller->SetOptions(0, 0, 0, {std::string("level_up")});
    controller->SendEvent("level_up");
    EXPECT_TRUE(h.Log.Contains("level_up cannot be sent, cause this event is ban from server"));
    EXPECT_EQ(controller->GetCachedMessagesCount(), 1u);
    // One single empty entry is no stop list.
    controller->SetOptions(0, 0, 0, {std::string()});
    controller->SendEvent("level_up");
    EXPECT_EQ(controller->GetCachedMessagesCount(), 2u);

    AnalyticsBuilder builder(*controller);
    ASSERT_EQ(AnalyticsBuilder::Prepare(), &builder);
    builder.Key("Level_Up").Send();
    EXPECT_EQ(controller->GetCachedMessagesCount(), 3u);
}

TEST(AnalyticControllerTest, TheBuilderCutsLongTextsAndMarksMissingOnes) {
    PublisherHarness h;
    auto controller = h.Make(10000, 100);
    controller->Init();
    AnalyticsBuilder builder(*controller);
    auto event = builder.Key("note");
    event.Param("text", std::string(1500, 'x'))
        .Param("none", static_cast<const char*>(nullptr))
        .Param("count", std::int64_t{5})
        .Param("Bad", 1)
        .Param("alsoBad", 2);
    EXPECT_EQ(std::get<std::string>(event.GetParameters().At("text")).size(), 1024u);
    EXPECT_EQ(event.GetParameters().At("none"), BrimbleValue(std::string("null")));
    EXPECT_EQ(event.GetParameters().At("empty_or_wrong"), BrimbleValue(std::int32_t{1}));
    EXPECT_TRUE(h.Log.Contains("[AnalyticsEvent] Value cannot be null: none"));
    EXPECT_TRUE(h.Log.Contains("is too long, it is truncated to 1024 characters"));
    EXPECT_TRUE(h.Log.Contains("already set"));
    event.Send();
    event.Send();
    EXPECT_TRUE(h.Log.Contains("this event with key: note already sent"));
    EXPECT_EQ(controller->GetCachedMessagesCount(), 2u);
}

TEST(AnalyticControllerTest, TheRegistrationBodyCarriesAnEmptyUuidBeforeTheDeviceHasOne) {
    PublisherHarness h;
    auto controller = h.Make();
    controller->Init();
    const nlohmann::ordered_json body = controller->GetRequestSettingsDto();
    EXPECT_EQ(body.dump(),
              R"({"uuid":"","device_id":"device-1","bundle_id":"com.kelvashor.lifesim","idfa":")" +
                  std::string(platform::AdvertisingIdStandIn::LimitedId) +
                  R"(","platform":"Android","app_version":"1.9.3","install_source":""})");
}

TEST(AnalyticControllerTest, DisposeStopsTheLoopAndLateRepliesReachNothing) {
    PublisherHarness h;
    auto controller = h.Make(10000, 1);
    controller->Init();
    controller.reset();
    EXPECT_EQ(h.Runner->Stopped, 1);
    h.Transport->Reply(200, "{}");  // must not touch the gone controller
}

}  // namespace
}  // namespace Common::BrimbleAnalytics
