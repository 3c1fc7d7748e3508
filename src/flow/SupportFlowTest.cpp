/*
 * Runs the whole game against a local server and follows letters from the mailbox to a dialog, and
 * from its button to what the player gets. Letters are put on the server first, then StartGame()
 * points the game at that server and enters a new life. Waits on the server go through
 * TickUntil(), which is bound by real time, while waits on the screens are mostly fixed numbers of
 * frames. Each test ends by checking that the reward no longer waits once its button was tapped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "core/money/Balance.h"
#include "engine/Log.h"
#include "engine/widgets/Text.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/UpdateDispatcher.h"
#include "online/server/GameServerUrls.h"
#include "online/server/PlayerInfo.h"
#include "platform/Settings.h"
#include "platform/testing/TempFolder.h"
#include "rewards/invite/InvitesManager.h"
#include "rewards/mail/RewardHolder.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueue.h"
#include "standin-server/StandinGameServer.h"
#include "standin-server/StandinServer.h"

namespace ProjectUtils {
namespace {

using Testing::HeadlessGame;
using Testing::PlayerDriver;

// The whole game against the stand-in game server: letters reach the main screen's dialogs.
class SupportFlowTest : public ::testing::Test {
protected:
    // The server starts here because StartGame() needs its address. The save has to be on disk
    // before the game is built on the folder; its stream is a temporary, so the file is closed by
    // the end of that statement.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Server.Start();
        // A known user id, so that the mailbox can be filled before the first check.
        std::ofstream(Folder.Path() / "Save") << R"({"SupportMail":{"UserID":"u-flow"}})";
    }
    // Takes things down in the reverse order of use: the driver, then the game it drives, and the
    // server last, so that it is still running while the game shuts down. The console log comes
    // back only after all that.
    void TearDown() override {
        Player.reset();
        Game.reset();
        Server.Stop();
        engine::Log::SetConsoleEnabled(true);
    }

    // Call it after SetLetters(), so that the first mailbox check already finds the letters. The
    // server's address goes in under the host setting's environment variable name, before Start().
    void StartGame() {
        Game = std::make_unique<HeadlessGame>(
            Folder.Path(),
            std::initializer_list<std::pair<const std::string, std::string>>{
                {platform::Settings::EnvironmentVariableFor(SupportSystem::GameServerUrls::HostSetting),
                 Server.Url("")}});
        Player = std::make_unique<PlayerDriver>(*Game);
        Game->Game->Start();
        TickUntil([&] { return Game->SceneName() == "NewGameScene"; });
        ASSERT_TRUE(Player->StartNewLife("Kim"));
    }

    // Needs StartGame() to have run, since Game is null until then.
    template <class T>
    std::shared_ptr<T> Project() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }

    // Frames until done() holds, for up to half a minute of real time: the server's threads may
    // be slow to answer on a busy machine.
    void TickUntil(const std::function<bool()>& done) {
        // Running out of time is no failure in itself: the loop just ends. That is why the tests
        // check the awaited state again afterwards.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Game->Tick();
            // Gives the server's threads room to work between frames. With at least 1 ms a round,
            // half a minute allows 30000 frames at most.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    // Members are destroyed from the last to the first, so the folder and the server outlast the
    // game and the driver that use them.
    platform::testing::TempFolder Folder;
    standin::StandinServer Server;
    std::unique_ptr<HeadlessGame> Game;
    std::unique_ptr<PlayerDriver> Player;
};

TEST_F(SupportFlowTest, ALetterOfCoinsAndStarsIsClaimedFromTheMainScreen) {
    // The user id must match the one SetUp() writes into the save, or the letter would lie in
    // another player's mailbox.
    Server.GameServer().SetLetters("u-flow",
                                   nlohmann::json::parse(R"([{"m_id":"gift","m_Title":"Sorry","m_View":0,
        "m_RewardsCollection":{"m_Rewards":[{"m_key":"Coins","m_count":["1000"]},{"m_key":"Stars","m_count":["2"]}]}}])"));
    StartGame();
    auto player = Project<SupportSystem::PlayerInfo>();
    EXPECT_TRUE(player->IsConnected);
    EXPECT_EQ(player->UserID, "u-flow");
    TickUntil([&] { return Project<SupportSystem::RewardHolder>()->HasReward(); });
    // The main view offers waiting tasks at its next refresh, as a game day brings.
    Project<UpdateDispatcher>()->Post();
    TickUntil([&] { return Player->TopDialog() != nullptr; });
    Game->Tick(30);
    engine::GameObject* dialog = Player->TopDialog();
    // Repeats the condition awaited above, because that wait may also have ended at its deadline.
    ASSERT_TRUE(Project<SupportSystem::RewardHolder>()->HasReward());
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->Find("Claim"), nullptr) << dialog->GetName();
    ASSERT_NE(dialog->Find("Rewards"), nullptr);
    // One child for each reward of the letter: the coins and the stars.
    EXPECT_EQ(dialog->Find("Rewards")->GetChildCount(), 2);
    // The dialog tells the server it was seen; the request may still be on its way.
    TickUntil([&] { return !Server.GameServer().SeenIds().empty(); });
    EXPECT_EQ(Server.GameServer().SeenIds(), (std::vector<std::string>{"gift"}));

    // Read just before the tap, so the check measures the claim alone and doesn't depend on the
    // money a new life starts with.
    const double before = Project<GameCore::Balance>()->Value().ToDouble();
    Player->Tap(*dialog->Find("Claim"));
    Game->Tick(120);
    EXPECT_DOUBLE_EQ(Project<GameCore::Balance>()->Value().ToDouble(), before + 1000);
    EXPECT_FALSE(Project<SupportSystem::RewardHolder>()->HasReward());
}

// A store item in a letter grants what buying it grants: two copies of the 50000 coins pack.
TEST_F(SupportFlowTest, AStoreItemInALetterGrantsWhatItsPurchaseGrants) {
    Server.GameServer().SetLetters("u-flow",
                                   nlohmann::json::parse(R"([{"m_id":"pack","m_Title":"Sorry","m_View":0,
        "m_Items":[{"collection":"InApps","item_id":"Coins1","amount":"2"}]}])"));
    StartGame();
    TickUntil([&] { return Project<SupportSystem::RewardHolder>()->HasReward(); });
    Project<UpdateDispatcher>()->Post();
    TickUntil([&] { return Player->TopDialog() != nullptr; });
    Game->Tick(30);
    engine::GameObject* dialog = Player->TopDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->Find("Claim"), nullptr) << dialog->GetName();
    const double before = Project<GameCore::Balance>()->Value().ToDouble();
    Player->Tap(*dialog->Find("Claim"));
    Game->Tick(120);
    // The letter's amount multiplies the pack: 2 x 50000 = 100000.
    EXPECT_DOUBLE_EQ(Project<GameCore::Balance>()->Value().ToDouble(), before + 100000);
    EXPECT_FALSE(Project<SupportSystem::RewardHolder>()->HasReward());
}

TEST_F(SupportFlowTest, AnInvitationReplyOpensTheInviteRewardAtTheNextReturnToTheMainScreen) {
    // This letter carries no rewards or items. Its title is what sets it apart, and it is awaited
    // in InvitesManager, not in RewardHolder as the letters above are.
    Server.GameServer().SetLetters(
        "u-flow", nlohmann::json::parse(
                      R"([{"m_id":"r1","m_Title":"InvitationReply","m_Sender":"friend-1","m_View":0}])"));
    StartGame();
    TickUntil([&] { return Project<InviteSystem::InvitesManager>()->HasReward(); });
    EXPECT_EQ(Project<InviteSystem::InvitesManager>()->InvitesCount(), 1u);
    // Entering the main screen again reports it.
    Project<GameTasks::TasksQueue>()->StartNextTask(std::string(GameTasks::TasksLocation::MainOnEnter));
    Game->Tick(30);
    engine::GameObject* dialog = Player->TopDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->Find("Collect"), nullptr) << dialog->GetName();
    // The single invitation counted above is shown as 5 tickets.
    EXPECT_EQ(dialog->Find("TicketsReward/Label")->GetComponent<engine::widgets::Text>()->GetText(),
              "5 tickets");
    EXPECT_TRUE(dialog->Find("TicketsReward/Icon")->IsActiveSelf()) << "the smallest pack's picture";
    Player->Tap(*dialog->Find("Collect"));
    Game->Tick(30);
    EXPECT_FALSE(Project<InviteSystem::InvitesManager>()->HasReward());
}

}  // namespace
}  // namespace ProjectUtils
