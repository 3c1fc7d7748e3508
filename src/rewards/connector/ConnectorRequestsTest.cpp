/*
 * Sends the connector's requests through a CurlWebTransport to a local StandinServer and checks
 * both the replies and what the server keeps afterwards. Each test builds Requests in its own
 * body, because the client needs the Url of the server that SetUp has started. Every request then
 * goes through Run, which ticks the engine until the handler has its reply, and Player reads the
 * record out of that reply.
 */
#include "rewards/connector/ConnectorRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "online/server/ServerState.h"
#include "platform/web/CurlWebTransport.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/StandinServer.h"

namespace SupportSystem {
namespace {

// The connector's requests against the stand-in game server.
class ConnectorRequestsTest : public ::testing::Test {
protected:
    void SetUp() override { Server.Start(); }

    // Makes a callback request look like a blocking call: the handler stores the reply in a local
    // while TickUntil keeps the engine going. If no reply comes, the expectation fails and a
    // default Response is returned instead of reading an empty optional.
    Response Run(const std::function<void(IConnectorRequests&, IConnectorRequests::Handler)>& send) {
        std::optional<Response> response;
        send(*Requests, [&](const Response& r) { response = r; });
        EXPECT_TRUE(platform::testing::TickUntil(*Engine, [&] { return response.has_value(); }));
        return response.value_or(Response{});
    }
    // Null when the reply carries no ServerState, so tests assert on it before reading fields.
    static const PlayerState* Player(const Response& response) {
        const auto* state = response.GetData<ServerState>();
        return state ? &state->Player : nullptr;
    }

    // Declared first so that it is destroyed last, after the client that talks to it.
    standin::StandinServer Server;
    std::shared_ptr<engine::Engine> Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<ConnectorRequests> Requests;
};

TEST_F(ConnectorRequestsTest, LogInLinksTheServiceAndLogOutUnlinksIt) {
    Requests = std::make_shared<ConnectorRequests>(std::make_shared<RequestSender>(
        std::make_shared<platform::CurlWebTransport>(Engine), GameServerUrls::ForHost(Server.Url(""))));
    const Response loaded = Run([](auto& r, auto done) { r.Load("u-1", done); });
    ASSERT_TRUE(loaded.IsSuccess());
    ASSERT_NE(Player(loaded), nullptr);
    EXPECT_EQ(Player(loaded)->UserID, "u-1");
    EXPECT_EQ(Player(loaded)->ServiceID, "");

    const Response in = Run([](auto& r, auto done) { r.LogIn("u-1", "google", "t-9", done); });
    ASSERT_TRUE(in.IsSuccess());
    ASSERT_NE(Player(in), nullptr) << "a log-in gives the player's record";
    EXPECT_EQ(Player(in)->ServiceID, "acct-t-9");
    EXPECT_EQ(Player(in)->AuthenticationStatus, "google");

    // The token is empty here, and the log-out must still succeed.
    const Response out = Run([](auto& r, auto done) { r.LogOut("u-1", "google", "", done); });
    EXPECT_TRUE(out.IsSuccess());
    // A fresh load shows that the server itself dropped the link.
    const Response after = Run([](auto& r, auto done) { r.Load("u-1", done); });
    ASSERT_NE(Player(after), nullptr);
    EXPECT_EQ(Player(after)->ServiceID, "");
}

TEST_F(ConnectorRequestsTest, AFailingServerReachesTheHandler) {
    Requests = std::make_shared<ConnectorRequests>(std::make_shared<RequestSender>(
        std::make_shared<platform::CurlWebTransport>(Engine), GameServerUrls::ForHost(Server.Url(""))));
    // The fault must surface as a reply; if the handler were not called, Run would fail instead.
    Server.SetFault("/api/auth/google", {{"mode", "error"}});
    const Response in = Run([](auto& r, auto done) { r.LogIn("u-1", "google", "t", done); });
    EXPECT_FALSE(in.IsSuccess());
    EXPECT_EQ(Player(in), nullptr);
}

}  // namespace
}  // namespace SupportSystem
