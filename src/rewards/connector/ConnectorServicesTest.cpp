/*
 * Checks what PlayerConnector does to the shared PlayerInfo and SavedStateInfo when it is given a
 * server record. The fixture wires it to a callback that collects loaded saves, one handler that
 * counts player changes and one observer that counts updates. The calls work synchronously, so
 * each test reads the counts right after a call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "frame/Worker.h"
#include "rewards/connector/PlayerConnector.h"

namespace SupportSystem {
namespace {

class CountingHandler final : public IPlayerHandler {
public:
    int Changes = 0;
    void OnPlayerChanged() override { ++Changes; }
};

class CountingObserver final : public ProjectUtils::IUpdateDispatcher::IObserver {
public:
    int Updates = 0;
    void OnUpdate() override { ++Updates; }
};

ServerState Record(std::string userID, std::string playerID, std::optional<SaveSystem::Json> save) {
    ServerState state;
    state.Player.UserID = std::move(userID);
    state.Player.PlayerID = std::move(playerID);
    state.Player.AuthenticationStatus = "None";
    state.SavedGame = std::move(save);
    return state;
}

class PlayerConnectorTest : public ::testing::Test {
protected:
    // The device starts as me with p-1, so a record with p-2 counts as a new player.
    PlayerConnectorTest() {
        Player->UserID = "me";
        Player->PlayerID = "p-1";
        Updates->AddObserver(&Observer, 0);
    }
    // The dispatcher is handed the address of a plain member and is destroyed after it, so the
    // observer is taken out first.
    ~PlayerConnectorTest() override { Updates->RemoveObserver(&Observer); }

    std::shared_ptr<PlayerInfo> Player = std::make_shared<PlayerInfo>();
    std::shared_ptr<SavedStateInfo> Stamps = std::make_shared<SavedStateInfo>(nullptr);
    std::vector<SaveSystem::Json> Loaded;
    std::shared_ptr<CountingHandler> Handler = std::make_shared<CountingHandler>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> Updates =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    CountingObserver Observer;
    // Comes last because its initialiser uses the members above; it shares Player and Stamps with
    // the tests.
    PlayerConnector Connector{
        Player, Stamps, [this](const SaveSystem::Json& save) { Loaded.push_back(save); },
        std::make_shared<PlayerDispatcher>(std::vector<std::shared_ptr<IPlayerHandler>>{Handler}), Updates};
};

TEST_F(PlayerConnectorTest, AnAdoptedRecordLoadsTheServersGameAndTellsOfANewPlayer) {
    SaveSystem::Json save = SaveSystem::Json::object();
    // The stamp travels inside the save: 1234 set here is what Stamps reports after Connect.
    save["SaveTimeStamp"] = 1234;
    Connector.Connect(Record("me", "p-2", save), true);
    ASSERT_EQ(Loaded.size(), 1u);
    EXPECT_EQ(Stamps->GetServerSaveTimeStamp(), 1234);
    EXPECT_EQ(Player->PlayerID, "p-2");
    EXPECT_TRUE(Player->IsConnected);
    EXPECT_EQ(Handler->Changes, 1);
    EXPECT_EQ(Observer.Updates, 1);
    // Same player id and no load asked for: both counts stay at 1.
    Connector.Connect(Record("me", "p-2", save), false);
    EXPECT_EQ(Loaded.size(), 1u) << "the local game is kept";
    EXPECT_EQ(Handler->Changes, 1) << "the same player";
}

TEST_F(PlayerConnectorTest, ACopiedSaveKeepsThisDevicesIdentity) {
    // Neither other nor p-9 may reach PlayerInfo, although the save that came with them is loaded.
    Connector.CopyServerSavedGame(Record("other", "p-9", SaveSystem::Json::object()));
    EXPECT_EQ(Loaded.size(), 1u);
    EXPECT_EQ(Player->UserID, "me");
    EXPECT_EQ(Player->PlayerID, "p-1");
    EXPECT_EQ(Handler->Changes, 0);
}

}  // namespace
}  // namespace SupportSystem
