/*
 * Tests the player's identity and the service that connects it to the game server. The PlayerInfo
 * tests work on plain values. The service tests share a fixture with an engine ticked by hand, a
 * worker created on it and a player whose user id is known. Two of them use a fake transport and
 * decide each reply themselves; the last one sends real requests to a running test server, so it
 * depends on real time as well as on ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>

#include "engine/Engine.h"
#include "frame/Worker.h"
#include "online/server/PlayerConnectingService.h"
#include "online/server/PlayerInfo.h"
#include "online/server/PlayerState.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/StandinServer.h"
#include "util/web/testing/FakeWebTransport.h"

namespace SupportSystem {
namespace {

// The whole text must match, so upper-case digits, braces or surrounding spaces fail.
bool IsGuid(const std::string& text) {
    return std::regex_match(text, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
}

TEST(PlayerInfoTest, AFirstStartMakesAFreshGuidAndASavedIdIsKept) {
    PlayerInfo fresh;
    fresh.Reset(PlayerState{});
    EXPECT_TRUE(IsGuid(fresh.UserID)) << fresh.UserID;
    EXPECT_FALSE(fresh.IsConnected);
    PlayerInfo other;
    other.Reset(PlayerState{});
    // Both players start from an empty state, so differing ids show that each start generates its
    // own.
    EXPECT_NE(other.UserID, fresh.UserID);

    PlayerInfo saved;
    // The values are the user id, player id, service id and authentication status, in that order.
    saved.Reset(PlayerState{"u1", "p1", "", "None"});
    EXPECT_EQ(saved.UserID, "u1");
    EXPECT_EQ(saved.PlayerID, "p1");
    EXPECT_TRUE(saved.HasPlayerID());
}

TEST(PlayerInfoTest, AServerRecordWithoutUserIdKeepsTheLocalOne) {
    PlayerInfo player;
    player.Reset(PlayerState{"local", "", "", "None"});
    player.Connect(PlayerState{"", "p9", "", "Unknown"});
    EXPECT_EQ(player.UserID, "local");
    EXPECT_EQ(player.PlayerID, "p9");
    EXPECT_TRUE(player.IsConnected);
    // A record that does carry a user id replaces the local one.
    player.Connect(PlayerState{"server", "p9", "", "Unknown"});
    EXPECT_EQ(player.UserID, "server");
}

TEST(PlayerInfoTest, StatusesGiveTheServiceAndTheGuestFlag) {
    struct Case {
        std::string Status;
        std::optional<std::string> Service;
        std::optional<bool> Guest;
    };
    // Each row holds a status, the expected service and the expected guest answer. For the guest
    // answer nullopt means "not stated", which differs from false: an empty status says the player
    // is no guest, "Unknown" says nothing.
    const Case cases[] = {
        {"Unknown", std::nullopt, std::nullopt}, {"", std::nullopt, false},   {"None", std::nullopt, false},
        {"GuestUser", std::nullopt, true},       {"google", "google", false},
    };
    for (const Case& c : cases) {
        PlayerState state{"u", "", "", c.Status};
        EXPECT_EQ(state.GetAuthenticationService(), c.Service) << c.Status;
        EXPECT_EQ(state.IsGuestUser(), c.Guest) << c.Status;
    }
    PlayerInfo player;
    player.Reset(PlayerState{"u", "", "", "GuestUser"});
    EXPECT_TRUE(player.IsGuestUser);
    // "Unknown" gives no guest answer, so the flag set by Reset stays while the player id is taken
    // over.
    player.Connect(PlayerState{"u", "p", "", "Unknown"});
    EXPECT_TRUE(player.IsGuestUser) << "a record without linked accounts leaves it";
    // The status is rebuilt from the kept flag, so the record's "Unknown" does not come back.
    EXPECT_EQ(player.ToState().AuthenticationStatus, "GuestUser");
    // A service name also counts as "not a guest", so this clears the flag as well.
    player.Connect(PlayerState{"u", "p", "acc", "google"});
    EXPECT_EQ(player.AuthenticationService, "google");
    EXPECT_EQ(player.ToState(), (PlayerState{"u", "p", "acc", "google"}));
    // The player is connected and no longer a guest, so the linked service alone makes this false.
    EXPECT_FALSE(player.ShouldAskForAuthentication());

    // Only the random source is carried over to the clone, not the identity.
    const PlayerInfo clone = player.Clone();
    EXPECT_TRUE(clone.UserID.empty());
    EXPECT_TRUE(clone.PlayerID.empty());
    EXPECT_FALSE(clone.IsConnected);
    EXPECT_EQ(PlayerState::FromGuestFlag(true).AuthenticationStatus, "GuestUser");
    EXPECT_EQ(PlayerState::FromGuestFlag(false).AuthenticationStatus, "None");
}

class PlayerConnectingServiceTest : public ::testing::Test {
protected:
    PlayerConnectingServiceTest() {
        m_Engine->GetScenes().Register("A", [](engine::Scene&) {});
        m_Engine->GetScenes().Load("A");
        Worker = ProjectUtils::Worker::Create(*m_Engine);
        Player->Reset(PlayerState{"u-1", "", "", "None"});
    }

    std::unique_ptr<PlayerConnectingService> Make(std::shared_ptr<platform::IWebTransport> transport,
                                                  const std::string& host) {
        return std::make_unique<PlayerConnectingService>(
            std::make_unique<RequestSender>(std::move(transport), GameServerUrls::ForHost(host)), Player,
            Worker);
    }

    // Advances the engine in half-second ticks: 14 seconds are 28 ticks.
    void Seconds(float seconds) {
        for (float t = 0; t < seconds; t += 0.5f) {
            m_Engine->Tick(0.5f);
        }
    }

    // Member initializers run before the constructor body, which already uses the engine and the
    // player.
    std::shared_ptr<engine::Engine> m_Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<ProjectUtils::Worker> Worker;
    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();
};

TEST_F(PlayerConnectingServiceTest, AFailureIsRetriedEveryFifteenSecondsUntilOneSucceeds) {
    auto transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    auto service = Make(transport, "game.example.com");
    int completions = 0;
    service->Init([&](ProjectUtils::IService&) { ++completions; });
    ASSERT_EQ(transport->Sent.size(), 1u);
    EXPECT_EQ(transport->Sent[0].Url, "https://game.example.com/api/data/get?user_id=u-1");
    transport->TimeOut();
    EXPECT_EQ(completions, 1) << "the start-up goes on after the first attempt";
    EXPECT_FALSE(Player->IsConnected);

    // 14 seconds stay below the 15-second cooldown; the next 1.5 bring the total to 15.5, just
    // past it.
    Seconds(14.0f);
    EXPECT_EQ(transport->Sent.size(), 1u);
    Seconds(1.5f);
    ASSERT_EQ(transport->Sent.size(), 2u);
    // An answer with an error status is a failure like the time-out. The new wait starts at this
    // reply, so a full cooldown has to pass again.
    transport->Reply(500, R"({"status":500,"error":"down"})");
    Seconds(15.5f);
    ASSERT_EQ(transport->Sent.size(), 3u);
    transport->Reply(200, R"({"status":0,"data":{"user_id":"u-1","player_id":"p-5"}})");
    EXPECT_TRUE(Player->IsConnected);
    EXPECT_EQ(Player->PlayerID, "p-5");
    EXPECT_EQ(completions, 1);
    // Four cooldowns fit into this minute, so a retry still pending would show up.
    Seconds(60.0f);
    EXPECT_EQ(transport->Sent.size(), 3u) << "nothing more after a success";
}

// An empty host leaves every address empty. OnLoaded then completes the start-up and returns
// before it schedules a retry, and no tick is needed for that.
TEST_F(PlayerConnectingServiceTest, WithoutAServerAddressTheStartUpGoesOnAtOnceAndNothingIsTried) {
    auto transport = std::make_shared<ProjectUtils::testing::FakeWebTransport>();
    auto service = Make(transport, "");
    int completions = 0;
    service->Init([&](ProjectUtils::IService&) { ++completions; });
    EXPECT_EQ(completions, 1);
    Seconds(60.0f);
    EXPECT_TRUE(transport->Sent.empty());
    EXPECT_FALSE(Player->IsConnected);
}

TEST_F(PlayerConnectingServiceTest, AServerThatDoesNotAnswerHoldsTheStartUpOnlyForTheTimeOut) {
    standin::StandinServer server;
    server.Start();
    // The first load gets no answer, so only the request's time-out can release the start-up.
    server.SetFault("/api/data/get", {{"mode", "hang"}});
    auto service = Make(std::make_shared<platform::CurlWebTransport>(m_Engine), server.Url(""));
    bool started = false;
    service->Init([&](ProjectUtils::IService&) { started = true; });
    EXPECT_TRUE(platform::testing::TickUntil(
        *m_Engine, [&] { return started; }, std::chrono::seconds(5)));
    EXPECT_FALSE(Player->IsConnected);
    // The fault is removed before the retry, so that the second request can succeed.
    server.SetFault("/api/data/get", {});
    // The retry comes on real time; the frames here are short, so let it come sooner.
    Seconds(15.5f);
    // The retry's reply arrives over a real connection, so the engine has to tick until it is
    // there.
    EXPECT_TRUE(platform::testing::TickUntil(*m_Engine, [&] { return Player->IsConnected; }));
    EXPECT_EQ(Player->UserID, "u-1");
    // One request that hung and one retry.
    EXPECT_EQ(server.RequestCount("/api/data/get"), 2);
}

}  // namespace
}  // namespace SupportSystem
