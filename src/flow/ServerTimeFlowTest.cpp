#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/cooldown/Cooldown.h"
#include "core/items/Inventory.h"
#include "core/loop/Calendar.h"
#include "engine/Log.h"
#include "flow/testing/FirstIntros.h"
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
    // The server has to run before the test body, which asks it for its address to start the game
    // with.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Server.Start();
    }
    // The player goes first, as it was made from a reference to the game, and the server goes
    // last, so that it outlives the game that asks it. In the restart test the server is stopped
    // already, so Stop is called a second time there.
    void TearDown() override {
        Player.reset();
        Game.reset();
        Server.Stop();
        engine::Log::SetConsoleEnabled(true);
    }

    // The host is passed as an environment override; an empty one starts the game without a time
    // server. A failed ASSERT leaves only this function, not the test that called it.
    void StartGame(const std::string& host) {
        Game = std::make_unique<HeadlessGame>(
            Folder.Path(),
            std::initializer_list<std::pair<const std::string, std::string>>{
                {platform::Settings::EnvironmentVariableFor(ServerTimeInstaller::TimeServerHostSetting),
                 host}});
        Player = std::make_unique<PlayerDriver>(*Game);
        Game->Game->Start();
        ASSERT_TRUE(Player->StartNewLife("Kim"));
        Testing::PassFirstIntros(Game->Game->GetContexts().Project());
    }

    // What it returns belongs to the game running at that moment. A test that replaces Game has to
    // resolve again.
    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game->Game->GetContexts().Project().Resolve<T>();
    }
    // Frames, letting the request's thread run in between, until the clock is synchronised.
    bool TickUntilSynced(int maxFrames = 600) {
        auto time = Resolve<IServerTime>();
        // A clock already synchronised costs no frame. The default of 600 frames at 2 ms of sleep
        // each waits at least 1.2 real seconds before giving up.
        for (int i = 0; i < maxFrames && !time->IsAvailable(); ++i) {
            Game->Tick();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return time->IsAvailable();
    }
    bool Holds(const std::string& name) { return Resolve<GameCore::Inventory>()->HasItem(name); }

    standin::StandinServer Server;
    // Outlives a single game within a test: the restart test opens a second game on the same
    // folder to find what the first one saved.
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
    // A taken food is not held at once: it runs in the cooldown first, and reaches the inventory
    // when that ends.
    Game->Tick(20);
    auto cooldown = Resolve<ItemsCooldown::Cooldown>();
    EXPECT_TRUE(cooldown->IsActive());
    EXPECT_EQ(cooldown->GetItemName(), "Food1");
    EXPECT_FALSE(Holds("Food1"));

    // Time passes on the device; the wall clock moves far less than the check allows.
    for (int second = 0; second < 10 && !Holds("Food1"); ++second) {
        // Each pass is one second on the device clock and 60 frames, so a cooldown of up to ten
        // seconds is accepted, and the loop ends as soon as the food is held.
        Game->LocalClock->Advance(1);
        Game->Tick(60);
    }
    EXPECT_TRUE(Holds("Food1"));
    EXPECT_FALSE(cooldown->IsActive());
}

// The time server keeps accepting requests but stops answering while a life is being played.
TEST_F(ServerTimeFlowTest,
       AServerThatStopsAnsweringStallsNoFrameAndTheClockSyncsWithinTenSecondsOfItsReturn) {
    StartGame(Server.Url(""));
    ASSERT_TRUE(TickUntilSynced());
    ASSERT_TRUE(Player->OpenLayer("Food"));
    ASSERT_TRUE(Player->TapTake("Food1"));
    Game->Tick(120);

    // The player moves the device clock while the game is away, and the server hangs.
    Server.SetTimeMode("hang");
    // Counted after the switch to "hang", so that only tries made against the silent server add to
    // the difference.
    const int requestsBefore = Server.RequestCount(standin::StandinServer::TimePath);
    Game->Engine().SetApplicationPause(true);
    Game->LocalClock->Advance(120);
    Game->Engine().SetApplicationPause(false);
    auto time = Resolve<IServerTime>();
    // The jump of 120 seconds happened during the pause, so on return the old offset no longer
    // counts and a new answer is needed.
    EXPECT_FALSE(time->IsAvailable());

    // Half a minute of frames: each try ends by its time-out and the next goes out.
    auto calendar = Resolve<GameCore::Calendar>();
    const auto dayBefore = calendar->GetTimeInGame();
    const std::int64_t frameBefore = Game->Engine().GetTime().GetFrameCount();
    constexpr int HangFrames = 30 * 60;
    // Stays at -1 until the third try is seen, then counts the frames after it. With the third try
    // at frame 1200 the loop leaves at frame 1260; without one it runs all 1800 frames and the
    // value stays -1.
    int framesSinceThirdTry = -1;
    for (int frame = 0; frame < HangFrames; ++frame) {
        Game->Tick();
        // A short real pause lets the request's thread and the server run, and still keeps 1800
        // frames quick.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        if (framesSinceThirdTry < 0 &&
            Server.RequestCount(standin::StandinServer::TimePath) - requestsBefore >= 3) {
            framesSinceThirdTry = 0;
        } else if (framesSinceThirdTry >= 0 && ++framesSinceThirdTry == 60) {
            break;
        }
    }
    EXPECT_EQ(framesSinceThirdTry, 60) << "a try every ten seconds, not one that hangs for ever";
    const std::int64_t frames = Game->Engine().GetTime().GetFrameCount() - frameBefore;
    // Three tries ten seconds apart span 20 seconds: at 0, 10 and 20, which is 1200 frames at 60 a
    // second.
    EXPECT_GE(frames, 20 * 60);
    EXPECT_NEAR(static_cast<double>((calendar->GetTimeInGame() - dayBefore).count()),
                static_cast<double>(frames) / 60.0, 2.0)
        << "the life went on: a game day a second";
    EXPECT_FALSE(time->IsAvailable());

    // The server answers again: the try in flight runs out within ten seconds, the next one syncs.
    Server.SetTimeMode("ok");
    // 600 frames are the ten seconds that the hanging try may still take.
    ASSERT_TRUE(TickUntilSynced(10 * 60));
    EXPECT_TRUE(Resolve<RetentionInfo>()->IsSynced());
}

TEST_F(ServerTimeFlowTest, TheLearnedOffsetIsSavedAndARestartOnTheSameBootNeedsNoServer) {
    StartGame(Server.Url(""));
    ASSERT_TRUE(TickUntilSynced());
    const std::int64_t before = Resolve<IServerTime>()->GetCurrentTimeStamp();
    // The first game quits and is destroyed before the second opens the same folder. The server
    // stops before that too, so the second game's clock can come only from what was saved.
    Game->Quit();
    Player.reset();
    Game.reset();
    Server.Stop();

    // The game comes back with no time server at all.
    Game = std::make_unique<HeadlessGame>(Folder.Path());
    // StartGame is not used here, since it would begin a new life; the saved one leads straight to
    // the "Core" scene.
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
    // The tap's result is left unchecked on purpose: what counts is that neither a cooldown nor
    // the item follows from it.
    Player->TapTake("Food1");
    Game->Tick(20);
    EXPECT_FALSE(Resolve<ItemsCooldown::Cooldown>()->IsActive());
    EXPECT_FALSE(Holds("Food1"));
}

}  // namespace
}  // namespace ProjectUtils
