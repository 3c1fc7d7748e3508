#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "frame/session/IRegionQuery.h"
#include "online/region/RegionLoader.h"
#include "online/region/RegionManager.h"
#include "platform/DeviceInfo.h"
#include "platform/Settings.h"
#include "platform/testing/TempFolder.h"
#include "platform/web/testing/TickUntil.h"
#include "standin-server/StandinServer.h"

namespace ProjectUtils {
namespace {

using Testing::HeadlessGame;
using Testing::PlayerDriver;

// The whole game against the stand-in geo server.
class RegionFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        Server.Start();
    }
    void TearDown() override {
        // The driver was built on a reference to the game, so it goes first; the server stops once
        // no game is left to ask it.
        Player.reset();
        Game.reset();
        Server.Stop();
        engine::Log::SetConsoleEnabled(true);
    }

    // A saved life comes back in the game scene; without one, a new life is started.
    void StartGame(const std::string& geoHost, const std::string& deviceRegion, bool saved = false) {
        Game = std::make_unique<HeadlessGame>(
            Folder.Path(),
            std::initializer_list<std::pair<const std::string, std::string>>{
                {platform::Settings::EnvironmentVariableFor(RegionLoader::GeoServerHostSetting), geoHost},
                {platform::Settings::EnvironmentVariableFor(platform::DeviceInfo::RegionSetting),
                 deviceRegion}});
        Player = std::make_unique<PlayerDriver>(*Game);
        Game->Game->Start();
        // Start-up waits for the geo request, whose reply comes on the transfer's thread: half a
        // minute of real time for a busy machine.
        const std::string scene = saved ? "Core" : "NewGameScene";
        ASSERT_TRUE(platform::testing::TickUntil(
            Game->Engine(), [&] { return Game->SceneName() == scene; }, std::chrono::seconds(30)))
            << "still in " << Game->SceneName();
        if (!saved) {
            ASSERT_TRUE(Player->StartNewLife("Kim"));
        }
    }
    std::shared_ptr<RegionManager> Region() {
        return Game->Game->GetContexts().Project().Resolve<RegionManager>();
    }
    // Reads the folder back through a storage of its own, so the result is what is on disk and not
    // the state in memory; the wait lets the writes end before the read.
    SaveSystem::Json Saved() {
        auto processor = Game->Game->GetContexts().Project().Resolve<SaveSystem::SaveProcessor>();
        processor->Save();
        processor->WaitForWrites();
        return SaveSystem::TwoFilesJsonDataStorage(Folder.Path()).Load();
    }

    platform::testing::TempFolder Folder;
    standin::StandinServer Server;
    std::unique_ptr<HeadlessGame> Game;
    std::unique_ptr<PlayerDriver> Player;
};

TEST_F(RegionFlowTest, TheRegionFoundAtStartUpIsSavedAndKnownOnALaterStartWithoutAServer) {
    // The reply says US and the device setting DE, so a value shows which source it came from.
    Server.SetFault(standin::StandinServer::GeoPath, {{"country", "US"}});
    StartGame(Server.Url(""), "DE");
    EXPECT_EQ(Server.RequestCount(standin::StandinServer::GeoPath), 1) << "asked once, at start-up";
    EXPECT_TRUE(Region()->IsIPBased());
    EXPECT_TRUE(Game->Game->GetContexts().Project().Resolve<Statistics::IRegionQuery>()->IsUSRegion());
    EXPECT_EQ(Region()->GetDeviceRegion(), "DE") << "the setting stands in for the device's";
    EXPECT_EQ(Saved().at("RegionInfo"), SaveSystem::Json({{"Code", "US"}}));
    Game->Quit();
    // StartGame builds the new game before it lets go of the old one, so without these resets two
    // games would share the folder for a while.
    Player.reset();
    Game.reset();

    // With no geo host and DE as the device region, US has to come from the save; the count
    // staying at 1 shows that the server was not asked again.
    StartGame("", "DE", true);
    EXPECT_TRUE(Region()->IsIPBased());
    EXPECT_EQ(Region()->GetRegion(), "US");
    EXPECT_EQ(Server.RequestCount(standin::StandinServer::GeoPath), 1);
}

TEST_F(RegionFlowTest, WithoutAnAnswerNoRegionIsSavedAndTheGameStillStarts) {
    Server.SetFault(standin::StandinServer::GeoPath, {{"mode", "error"}});
    StartGame(Server.Url(""), "US");
    EXPECT_FALSE(Region()->IsIPBased());
    // US is the device setting's value here, used because the geo request failed.
    EXPECT_EQ(Region()->GetRegion(), "US");
    EXPECT_FALSE(Saved().contains("RegionInfo"));
}

}  // namespace
}  // namespace ProjectUtils
