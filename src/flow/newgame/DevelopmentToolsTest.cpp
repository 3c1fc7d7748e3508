#include "frame/game/DevelopmentTools.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "flow/newgame/ControllerDelegate.h"
#include "frame/game/GameStateSaveHandler.h"
#include "frame/save/testing/SaveTesting.h"
#include "online/time/ServerTime.h"
#include "online/time/StateSavers.h"
#include "platform/Settings.h"
#include "platform/testing/FakeEnvironment.h"
#include "platform/testing/TempFolder.h"

namespace ProjectUtils {
namespace {

using namespace std::chrono_literals;

constexpr const char* AccessCode = "QuietHarbor42";

struct BuildCase {
    const char* Label;
    bool Built;
    bool AccessCodeAccepted;
    bool LoadedDevelopmentMode;
    platform::TimeSpan LoadedTimeOffset;
};

class DevelopmentToolsTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(DevelopmentToolsTest, ABuildWithoutThemRefusesTheCodeAndDropsSavedDevelopmentState) {
    const DevelopmentTools tools(GetParam().Built);

    // The new-game scene's access code, set in the settings.
    platform::testing::TempFolder folder;
    auto settings = std::make_shared<platform::Settings>(
        folder.Path() / "settings.json",
        std::make_shared<platform::testing::FakeEnvironment>(
            std::initializer_list<std::pair<const std::string, std::string>>{
                {platform::Settings::EnvironmentVariableFor(
                     NewGame::ControllerDelegate::DevelopmentAccessCodeSetting),
                 AccessCode}}));
    // Only the code is asked here; starting a life is the scene test's.
    const NewGame::ControllerDelegate delegate(nullptr, nullptr, nullptr, settings, tools);
    EXPECT_EQ(delegate.IsDevelopmentCode(AccessCode), GetParam().AccessCodeAccepted);

    // A save of a life in development mode with the server time shifted by two hours.
    const SaveSystem::Json save = SaveSystem::Json::parse(R"({
        "GameInfo": {"Status": 1, "GamesCount": 2, "HardMode": true, "ShowTutorial": false,
                     "DevelopmentMode": true, "GameID": "0f8fad5b-d9cb-469f-a165-70867728950e"},
        "TimeTuner": {"OffsetInSeconds": 7200}})");

    auto state = std::make_shared<GameState>();
    GameStateSaveHandler game(
        state, [] { return std::uint64_t{7}; }, tools);
    SaveSystem::testing::LoadInto(game, save);
    EXPECT_EQ(state->DevelopmentMode, GetParam().LoadedDevelopmentMode);
    EXPECT_EQ(state->GamesCount, 2u) << "the rest of the record loads either way";
    EXPECT_TRUE(state->HardMode);
    EXPECT_EQ(state->GameID, "0f8fad5b-d9cb-469f-a165-70867728950e");

    auto tuner = std::make_shared<ServerTimeTuner>();
    TimeUtils::TunerStateSaver timeShift(tuner, tools);
    SaveSystem::testing::LoadInto(timeShift, save);
    EXPECT_EQ(tuner->Offset(), GetParam().LoadedTimeOffset);
    EXPECT_EQ(SaveSystem::testing::SaveOf(timeShift).contains("TimeTuner"), GetParam().Built)
        << "a dropped offset is not written back";
}

INSTANTIATE_TEST_SUITE_P(Builds, DevelopmentToolsTest,
                         ::testing::Values(BuildCase{"development", true, true, true, 2h},
                                           BuildCase{"release", false, false, false, 0s}),
                         [](const auto& info) { return std::string(info.param.Label); });

}  // namespace
}  // namespace ProjectUtils
