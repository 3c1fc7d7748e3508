#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/cooldown/Cooldown.h"
#include "core/items/Inventory.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "online/time/ServerTimeInstaller.h"
#include "platform/Settings.h"
#include "platform/testing/TempFolder.h"
#include "standin-server/StandinServer.h"
#include "util/time/IServerTime.h"
#include "util/time/RetentionInfo.h"

namespace ProjectUtils {
namespace {

using Testing::HeadlessGame;
using Testing::PlayerDriver;

// The whole game against the stand-in time server: no clock of the test's own, only the game's.
class ServerTimeFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Server.Start();
    }
    void TearDown() override {
        Player.reset();
        Game.reset();
        Server.Stop();
        engine::Log::SetConsoleEnabled(true);
    }

    void StartGame(const std::string& host) {
        Game = std::make_unique<HeadlessGame>(
            Folder.Path(),
            std::initializer_list<std::pair<const std::string, std::string>>{
                {platform::Settings::EnvironmentVariableFor(ServerTimeInstaller::TimeServerHostSetting),
                 host}});
        Player = std::make_unique<PlayerDriver>(*Game);
        Game->Game->Start();
        ASSERT_TRUE(Player->StartNewLife("Kim"));
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }
    // Frames, letting the request's thread run in between, until the clock is synchronised.
    bool TickUntilSynced(int maxFrames = 600) {
        auto time = Resolve<IServerTime>();
        for (int i = 0; i < maxFrames && !time->IsAvailable(); ++i) {
            Game->Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return time->IsAvailable();
    }
    bool Holds(const std::string& name) { return Resolve<GameCore::Inventory>()->HasItem(name); }

    standin::StandinServer Server;
    platform::testing::TempFolder Folder;
    std::unique_ptr<HeadlessGame> Game;
    std::unique_ptr<PlayerDriver> Player;
};

TEST_F(ServerTimeFlowTest, TheGameSyncsWithTheServerAndFoodTappedInTheWindowIsTakenAfterItsCooldown) {
    StartGame(Server.Url(""));
    ASSERT_TRUE(TickUntilSynced());
    const auto real =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(Resolve<IServerTime>()->GetCurrentTimeStamp()), static_cast<double>(real),
                5.0)
        << "the server's time, not the device's";
    EXPECT_TRUE(Resolve<RetentionInfo>()->IsSynced()) << "the handlers were told: the first launch is known";

    ASSERT_TRUE(Player->OpenLayer("Food"));
    ASSERT_TRUE(Player->TapTake("Food1"));
    Game->Tick(20);
    auto cooldown = Resolve<ItemsCooldown::Cooldown>();
    EXPECT_TRUE(cooldown->IsActive());
    EXPECT_EQ(cooldown->GetItemName(), "Food1");
    EXPECT_FALSE(Holds("Food1"));

    // Time passes on the device; the wall clock moves far less than the check allows.
    for (int second = 0; second < 10 && !Holds("Food1"); ++second) {
        Game->LocalClock->Advance(1);
        Game->Tick(60);
    }
    EXPECT_TRUE(Holds("Food1"));
    EXPECT_FALSE(cooldown->IsActive());
}

TEST_F(ServerTimeFlowTest, TheLearnedOffsetIsSavedAndARestartOnTheSameBootNeedsNoServer) {
    StartGame(Server.Url(""));
    ASSERT_TRUE(TickUntilSynced());
    const std::int64_t before = Resolve<IServerTime>()->GetCurrentTimeStamp();
    Game->Quit();
    Player.reset();
    Game.reset();
    Server.Stop();

    // The game comes back with no time server at all.
    Game = std::make_unique<HeadlessGame>(Folder.Path());
    Game->Game->Start();
    ASSERT_TRUE(Game->TickUntilScene("Core"));
    auto time = Resolve<IServerTime>();
    EXPECT_TRUE(time->IsAvailable());
    EXPECT_NEAR(static_cast<double>(time->GetCurrentTimeStamp()), static_cast<double>(before), 2.0);
}

TEST_F(ServerTimeFlowTest, WithoutATimeServerTheClockStaysUnavailableAndFoodIsNotStarted) {
    StartGame("");
    Game->Tick(60);
    EXPECT_FALSE(Resolve<IServerTime>()->IsAvailable());
    ASSERT_TRUE(Player->OpenLayer("Food"));
    Player->TapTake("Food1");
    Game->Tick(20);
    EXPECT_FALSE(Resolve<ItemsCooldown::Cooldown>()->IsActive());
    EXPECT_FALSE(Holds("Food1"));
}

}  // namespace
}  // namespace ProjectUtils
