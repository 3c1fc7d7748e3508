#include "online/server/RequestSender.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "online/server/DataEncoder.h"
#include "online/server/Letter.h"
#include "online/server/ServerState.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/StandinGameServer.h"
#include "standin-server/StandinServer.h"
#include "util/web/NoData.h"
#include "util/web/testing/FakeWebTransport.h"

namespace SupportSystem {
namespace {

using Json = SaveSystem::Json;

// Against the stand-in server: every operation, every fault form.
class RequestSenderServerTest : public ::testing::Test {
protected:
    // The sender's addresses come from the running server, so the server starts first.
    void SetUp() override {
        m_Server.Start();
        m_Sender = std::make_unique<RequestSender>(std::make_shared<platform::CurlWebTransport>(m_Engine),
                                                   GameServerUrls::ForHost(m_Server.Url("")));
    }

    // Makes one request and waits for its end. The send function gets a handler that copies the
    // response out; the engine is then ticked until that copy exists. Each call also checks that
    // the handler runs on the calling thread and that the sender is busy in between.
    Response Run(const std::function<void(RequestSender::Handler)>& send) {
        std::optional<Response> response;
        const auto mainThread = std::this_thread::get_id();
        send([&](const Response& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_FALSE(m_Sender->IsBusy()) << "idle before the handler runs";
            response = r;
        });
        // Still busy straight after the send, so the reply was not delivered from inside the call.
        EXPECT_TRUE(m_Sender->IsBusy());
        EXPECT_TRUE(platform::testing::TickUntil(*m_Engine, [&] { return response.has_value(); }));
        // If no reply came, the expectation above has already reported it; the default response
        // only keeps the test from throwing on an empty optional.
        return response.value_or(Response{});
    }

    // Sets how the server answers on one path; the table below passes empty params for a normal
    // answer.
    void Fault(const std::string& path, standin::StandinServer::Params params) {
        m_Server.SetFault(path, std::move(params));
    }

    standin::StandinServer m_Server;
    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    // Declared last and so destroyed first, while the engine and the server still exist.
    std::unique_ptr<RequestSender> m_Sender;
};

TEST_F(RequestSenderServerTest, FaultsAndSuccessesOfEveryOperationReachTheCallerAsTabled) {
    using Operation = std::function<void(RequestSender&, RequestSender::Handler)>;
    // Each operation is wrapped to one signature, so that a single loop can run the whole table.
    const Operation load = [](RequestSender& s, RequestSender::Handler h) { s.Load("u-1", std::move(h)); };
    const Operation save = [](RequestSender& s, RequestSender::Handler h) {
        s.Save("u-1", Json{{"A", 1}}, std::move(h));
    };
    const Operation mail = [](RequestSender& s, RequestSender::Handler h) {
        s.CheckMail("u-1", std::move(h));
    };
    const Operation seen = [](RequestSender& s, RequestSender::Handler h) {
        s.MarkAsRead({"l1"}, std::move(h));
    };
    const Operation referral = [](RequestSender& s, RequestSender::Handler h) {
        s.NotifyReferrer("device-2", "u-1", std::move(h));
    };
    const Operation logIn = [](RequestSender& s, RequestSender::Handler h) {
        s.LogIn("u-1", "google", "tok", std::move(h));
    };
    const Operation logOut = [](RequestSender& s, RequestSender::Handler h) {
        s.LogOut("u-1", "google", std::nullopt, std::move(h));
    };
    // The payload type the response must hold; None stands for a failure, which holds nothing.
    enum class Payload { None, State, Mail, NoData };
    struct Case {
        std::string Name;
        std::string Path;
        Operation Send;
        standin::StandinServer::Params Fault;
        int Status;
        // Left out in rows where only the status matters, such as the HTML ones.
        std::optional<std::string> Error;  // checked when given
        Payload Data;
        bool HasText;
    };
    // The same fault can end differently by operation: {} is -1004 for a load or a mail check,
    // which need data, but a success for seen marks and referrals, which need none. A delay of
    // 3000 ms exceeds the sender's 2 s limit and gives -1002. An error envelope passes its own
    // code through, as with 7 in the referral row.
    const std::vector<Case> cases = {
        {"load", "/api/data/get", load, {}, 0, std::nullopt, Payload::State, true},
        {"load, status 200",
         "/api/data/get",
         load,
         {{"mode", "ok200"}},
         0,
         std::nullopt,
         Payload::State,
         true},
        {"load, HTTP 500 envelope",
         "/api/data/get",
         load,
         {{"mode", "error"}, {"text", "Down"}},
         500,
         "Down",
         Payload::None,
         true},
        {"load, HTML", "/api/data/get", load, {{"mode", "html"}}, -1003, std::nullopt, Payload::None, true},
        {"load, empty body",
         "/api/data/get",
         load,
         {{"mode", "empty"}},
         -1001,
         "No bytes downloaded",
         Payload::None,
         false},
        {"load, {}",
         "/api/data/get",
         load,
         {{"mode", "object"}},
         -1004,
         "No data in response",
         Payload::None,
         true},
        {"load, after 3 s",
         "/api/data/get",
         load,
         {{"mode", "slow"}, {"delay", "3000"}},
         -1002,
         std::nullopt,
         Payload::None,
         false},
        {"save", "/api/data/set", save, {}, 0, std::nullopt, Payload::State, true},
        {"save, HTML", "/api/data/set", save, {{"mode", "html"}}, -1003, std::nullopt, Payload::None, true},
        {"mail", "/api/mail", mail, {}, 0, std::nullopt, Payload::Mail, true},
        {"mail, {}",
         "/api/mail",
         mail,
         {{"mode", "object"}},
         -1004,
         "No data in response",
         Payload::None,
         true},
        {"mail, status 200", "/api/mail", mail, {{"mode", "ok200"}}, 0, std::nullopt, Payload::Mail, true},
        {"seen", "/api/mail/seen", seen, {}, 0, std::nullopt, Payload::NoData, true},
        {"seen, {}", "/api/mail/seen", seen, {{"mode", "object"}}, 0, std::nullopt, Payload::NoData, true},
        {"seen, empty",
         "/api/mail/seen",
         seen,
         {{"mode", "empty"}},
         -1001,
         std::nullopt,
         Payload::None,
         false},
        {"referral", "/api/referral", referral, {}, 0, std::nullopt, Payload::NoData, true},
        {"referral, {}",
         "/api/referral",
         referral,
         {{"mode", "object"}},
         0,
         std::nullopt,
         Payload::NoData,
         true},
        {"referral, 500",
         "/api/referral",
         referral,
         {{"mode", "error"}, {"code", "7"}},
         7,
         std::nullopt,
         Payload::None,
         true},
        {"log-in", "/api/auth/google", logIn, {}, 0, std::nullopt, Payload::State, true},
        {"log-in, HTML",
         "/api/auth/google",
         logIn,
         {{"mode", "html"}},
         -1003,
         std::nullopt,
         Payload::None,
         true},
        {"log-out", "/api/auth/google/logout", logOut, {}, 0, std::nullopt, Payload::NoData, true},
        {"log-out, 500",
         "/api/auth/google/logout",
         logOut,
         {{"mode", "error"}},
         500,
         std::nullopt,
         Payload::None,
         true},
    };
    for (const Case& c : cases) {
        Fault(c.Path, c.Fault);
        const Response r = Run([&](RequestSender::Handler h) { c.Send(*m_Sender, std::move(h)); });
        // Cleared after each row, because later rows use the same path and the server lives
        // through the whole loop.
        Fault(c.Path, {});
        EXPECT_EQ(r.Status, c.Status) << c.Name;
        if (c.Error) {
            EXPECT_EQ(r.Error, c.Error) << c.Name;
        }
        // Text is missing just where no body was read: the empty replies and the late one.
        EXPECT_EQ(r.Text.has_value(), c.HasText) << c.Name;
        // GetData gives null for another type as well as for an empty payload. The three checks
        // together therefore prove that the expected type is there and the other two are not; for
        // None all three must be null.
        EXPECT_EQ(r.GetData<ServerState>() != nullptr, c.Data == Payload::State) << c.Name;
        EXPECT_EQ(r.GetData<CheckMailData>() != nullptr, c.Data == Payload::Mail) << c.Name;
        EXPECT_EQ(r.GetData<ProjectUtils::NoData>() != nullptr, c.Data == Payload::NoData) << c.Name;
        // rfind with position 0 matches at the start only, so this is a prefix test. Load and
        // CheckMail add a query after the path.
        EXPECT_EQ(r.Request.Url.rfind(m_Server.Url(c.Path), 0), 0u) << c.Name;
    }
}

TEST_F(RequestSenderServerTest, ASavedGameComesBackFromTheNextLoadAndABadOneIsNoFailure) {
    // B stands before A and the text holds a non-ASCII letter, so sorting the members or changing
    // the encoding on the way would show in the dump below.
    const Json save = Json::parse(R"({"B":[1,2],"A":{"x":"é"}})");
    Response saved = Run([&](RequestSender::Handler h) { m_Sender->Save("u-7", save, std::move(h)); });
    ASSERT_TRUE(saved.IsSuccess());
    Response loaded = Run([&](RequestSender::Handler h) { m_Sender->Load("u-7", std::move(h)); });
    ASSERT_NE(loaded.GetData<ServerState>(), nullptr);
    const ServerState& state = *loaded.GetData<ServerState>();
    EXPECT_EQ(state.Player.UserID, "u-7");
    EXPECT_EQ(state.Player.PlayerID, m_Server.GameServer().Player("u-7")["player_id"]);
    // No log-in was made for this user, so the state names no service.
    EXPECT_EQ(state.Player.AuthenticationStatus, "Unknown");
    ASSERT_TRUE(state.SavedGame);
    EXPECT_EQ(state.SavedGame->dump(), save.dump()) << "member order kept";

    // The saved data can't be decoded now, yet the reply itself is sound: the status stays 0 and
    // the player state arrives, only without a saved game. A caller must therefore test SavedGame
    // and not rely on success alone.
    Fault("/api/data/get", {{"mode", "badbase64"}});
    Response bad = Run([&](RequestSender::Handler h) { m_Sender->Load("u-7", std::move(h)); });
    EXPECT_EQ(bad.Status, 0);
    ASSERT_NE(bad.GetData<ServerState>(), nullptr);
    EXPECT_FALSE(bad.GetData<ServerState>()->SavedGame);
}

TEST_F(RequestSenderServerTest, ALinkedAccountNamesItsService) {
    Response r = Run([&](RequestSender::Handler h) { m_Sender->LogIn("u-3", "apple", "t9", std::move(h)); });
    ASSERT_NE(r.GetData<ServerState>(), nullptr);
    EXPECT_EQ(r.GetData<ServerState>()->Player.AuthenticationStatus, "apple");
    EXPECT_EQ(r.GetData<ServerState>()->Player.ServiceID, "acct-t9");
}

// NotifyReferrer takes the invited player first, while the body carries the referrer as player_id.
// The server's record shows that each id landed in its proper role.
TEST_F(RequestSenderServerTest, TheReferralIsRecordedWithTheIdsSwapped) {
    Run([&](RequestSender::Handler h) { m_Sender->NotifyReferrer("invited", "inviter", std::move(h)); });
    const auto referrals = m_Server.GameServer().Referrals();
    ASSERT_EQ(referrals.size(), 1u);
    EXPECT_EQ(referrals[0].ReferrerId, "inviter");
    EXPECT_EQ(referrals[0].ReferralId, "invited");
}

TEST_F(RequestSenderServerTest, LettersAndSeenMarksGoThroughTheMailbox) {
    // The first letter fills the nested reward and item lists, with amounts as strings; the second
    // leaves them out, to show that missing members are accepted.
    m_Server.GameServer().SetLetters("u-1", Json::parse(R"([{"m_id":"a","m_Title":"Hi","m_View":0,
        "m_RewardsCollection":{"m_Rewards":[{"m_key":"Coins","m_count":["1000"]}]},
        "m_Items":[{"collection":"InApps","item_id":"X","amount":"3"}]},{"m_id":"b","m_View":0}])"));
    Response first = Run([&](RequestSender::Handler h) { m_Sender->CheckMail("u-1", std::move(h)); });
    ASSERT_NE(first.GetData<CheckMailData>(), nullptr);
    const auto& letters = *first.GetData<CheckMailData>()->Letters;
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_EQ(letters[0].Id, "a");
    EXPECT_EQ(letters[0].View, 0);
    EXPECT_EQ(letters[0].Rewards->Rewards->at(0).Key, "Coins");
    EXPECT_EQ(letters[0].Rewards->Rewards->at(0).Count->at(0), "1000");
    EXPECT_EQ(letters[0].Items->at(0).ItemId, "X");
    // A list missing from the JSON stays empty instead of failing the whole reply.
    EXPECT_FALSE(letters[1].Items);

    Run([&](RequestSender::Handler h) { m_Sender->MarkAsRead({"a"}, std::move(h)); });
    Response second = Run([&](RequestSender::Handler h) { m_Sender->CheckMail("u-1", std::move(h)); });
    // Only letter a was marked, so its View turns from 0 to 1 while b keeps 0.
    EXPECT_EQ(second.GetData<CheckMailData>()->Letters->at(0).View, 1);
    EXPECT_EQ(second.GetData<CheckMailData>()->Letters->at(1).View, 0);
}

// Works because Finish clears the busy flag and takes the handler out of the member before calling
// it. Otherwise the inner CheckMail would be refused or would overwrite the running handler.
TEST_F(RequestSenderServerTest, AHandlerMaySendTheNextRequestOnTheSameSender) {
    std::optional<Response> second;
    Run([&](RequestSender::Handler h) {
        // h is captured by copy, since the parameter is gone by the time the reply arrives. It is
        // called before CheckMail because it expects an idle sender.
        m_Sender->Load("u-1", [&, h](const Response& r) {
            h(r);
            m_Sender->CheckMail("u-1", [&](const Response& next) { second = next; });
        });
    });
    // Run returns once the first response is there, so the second needs a wait of its own.
    EXPECT_TRUE(platform::testing::TickUntil(*m_Engine, [&] { return second.has_value(); }));
    EXPECT_EQ(second->Status, 0);
    EXPECT_NE(second->GetData<CheckMailData>(), nullptr);
}

// The requests themselves, member by member.
class RequestSenderBodyTest : public ::testing::Test {
protected:
    // Declared before the sender, whose initializer uses it.
    std::shared_ptr<ProjectUtils::testing::FakeWebTransport> m_Transport =
        std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    RequestSender m_Sender{m_Transport, GameServerUrls::ForHost("game.example.com")};
};

// Compares the sent text byte for byte, so member order and spacing count too. The handlers are
// null, which the sender accepts.
TEST_F(RequestSenderBodyTest, AddressesAndBodiesAreExactlyTheServersRecords) {
    struct Case {
        std::string Name;
        std::function<void(RequestSender&)> Send;
        std::string Url;
        std::optional<std::string> Body;
    };
    const std::string base = "https://game.example.com";
    // In the load row the space becomes %20, & becomes %26, = becomes %3D, / becomes %2F, and é,
    // two bytes in UTF-8, becomes %C3%A9. The ids thus stay one query value. In the log-out row
    // the escaped slash keeps the service within one path segment.
    const std::vector<Case> cases = {
        {"load", [](RequestSender& s) { s.Load("a b&c=d/é", nullptr); },
         base + "/api/data/get?user_id=a%20b%26c%3Dd%2F%C3%A9", std::nullopt},
        {"save",
         [](RequestSender& s) {
             s.Save("u", Json{{"B", 1}, {"A", "x"}}, nullptr);
         },
         base + "/api/data/set",
         R"({"user_id":"u","user_name":"","data":")" + DataEncoder::ToBase64(R"({"B":1,"A":"x"})") +
             R"(","data_compressed":0})"},
        {"mail", [](RequestSender& s) { s.CheckMail("p?1", nullptr); }, base + "/api/mail?player_id=p%3F1",
         std::nullopt},
        {"seen",
         [](RequestSender& s) {
             s.MarkAsRead({"b", "a"}, nullptr);
         },
         base + "/api/mail/seen", R"({"m_ids":["b","a"]})"},
        {"referral", [](RequestSender& s) { s.NotifyReferrer("referral", "referrer", nullptr); },
         base + "/api/referral", R"({"player_id":"referrer","referral_id":"referral"})"},
        {"log-in", [](RequestSender& s) { s.LogIn("u", "fb", "t", nullptr); }, base + "/api/auth/fb",
         R"({"user_id":"u","token":"t"})"},
        {"log-out", [](RequestSender& s) { s.LogOut("u", "../x", std::nullopt, nullptr); },
         base + "/api/auth/..%2Fx/logout", R"({"user_id":"u","token":null})"},
    };
    for (const Case& c : cases) {
        c.Send(m_Sender);
        // Stops the test here, as back() on an empty list is undefined.
        ASSERT_FALSE(m_Transport->Sent.empty()) << c.Name;
        const platform::WebTransfer& sent = m_Transport->Sent.back();
        EXPECT_EQ(sent.Method, "POST") << c.Name;
        EXPECT_EQ(sent.Url, c.Url) << c.Name;
        EXPECT_EQ(sent.Body, c.Body) << c.Name;
        // The sender was built without a timeout, so this is its default.
        EXPECT_EQ(sent.Timeout, std::chrono::seconds(2)) << c.Name;
        // Ends the request; without a reply the sender would stay busy and refuse the next row.
        m_Transport->Reply(200, R"({"status":0})");
    }
}

// The busy flag belongs to the sender and not to the transport: with one transport shared, the
// second sender can still send while the first waits.
TEST_F(RequestSenderBodyTest, TwoSendersAreIndependent) {
    RequestSender other(m_Transport, GameServerUrls::ForHost("game.example.com"));
    m_Sender.Load("u", nullptr);
    EXPECT_TRUE(m_Sender.IsBusy());
    EXPECT_FALSE(other.IsBusy());
    other.CheckMail("u", nullptr);
    EXPECT_EQ(m_Transport->Sent.size(), 2u);
}

// A bare host gets https, and a loopback address may keep plain http with its port. Plain http to
// another host gives no addresses at all, like an empty host, and a sender built with such urls
// fails every request. The {0} stays in the address until a request fills in the service.
TEST(GameServerUrlsTest, TheHostFollowsTheServerHostRule) {
    EXPECT_EQ(GameServerUrls::ForHost("game.example.com").LogOut,
              "https://game.example.com/api/auth/{0}/logout");
    EXPECT_EQ(GameServerUrls::ForHost("http://127.0.0.1:8080").Load, "http://127.0.0.1:8080/api/data/get");
    EXPECT_TRUE(GameServerUrls::ForHost("http://game.example.com").IsEmpty());
    EXPECT_TRUE(GameServerUrls::ForHost("").IsEmpty());
}

// Encoding is compact JSON in Base64, with member order and non-ASCII text kept, so decoding gives
// back the same dump. Decode answers with an empty optional whatever the reason for refusing.
TEST(DataEncoderTest, RoundTripsAndRefusesWhatIsNoSaveObject) {
    DataEncoder encoder;
    const Json save = Json::parse(R"({"Z":1,"A":[true,null,"日本"],"M":{"k":1.5}})");
    const std::string encoded = encoder.Encode(save);
    EXPECT_EQ(encoded, DataEncoder::ToBase64(R"({"Z":1,"A":[true,null,"日本"],"M":{"k":1.5}})"));
    ASSERT_TRUE(encoder.Decode(encoded));
    EXPECT_EQ(encoder.Decode(encoded)->dump(), save.dump());

    struct Case {
        std::string Name;
        std::optional<std::string> Data;
    };
    // The rows go from the outside in: missing data, wrong Base64, wrong UTF-8, wrong JSON, and
    // JSON that is well formed but no object or nested too deep. In the UTF-8 row, C3 opens a
    // two-byte character that 28 cannot continue.
    const std::vector<Case> refused = {
        {"absent", std::nullopt},
        {"empty", ""},
        {"not Base64", "not*base64!"},
        {"no padding", "e30"},
        {"padding inside", "e3=0"},
        {"bad UTF-8", DataEncoder::ToBase64("{\"a\":\"\xC3\x28\"}")},
        {"an array", DataEncoder::ToBase64("[1]")},
        {"a number", DataEncoder::ToBase64("7")},
        {"not JSON", DataEncoder::ToBase64("{a")},
        {"too deep", DataEncoder::ToBase64("{\"a\":" + std::string(100, '[') + std::string(100, ']') + "}")},
    };
    for (const Case& c : refused) {
        EXPECT_FALSE(encoder.Decode(c.Data)) << c.Name;
    }
    // One, two and three input bytes cover the three padding forms: two signs, one, and none.
    EXPECT_EQ(DataEncoder::ToBase64("f"), "Zg==");
    EXPECT_EQ(DataEncoder::ToBase64("fo"), "Zm8=");
    EXPECT_EQ(DataEncoder::ToBase64("foo"), "Zm9v");
    EXPECT_EQ(DataEncoder::FromBase64("Zm8="), "fo");
}

}  // namespace
}  // namespace SupportSystem
