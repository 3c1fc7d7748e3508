#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/CharacterState.h"
#include "core/money/Balance.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "frame/save/SaveJson.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/Files.h"
#include "platform/testing/TempFolder.h"

namespace ProjectUtils {
namespace {

namespace fs = std::filesystem;
using SaveSystem::Json;

Json KeptLife() {
    std::ifstream file(fs::path(LIFESIM_SOURCE_DIR) / "src/flow/testdata/saves/JobLife.json");
    std::stringstream text;
    text << file.rdbuf();
    return SaveSystem::ParseText(text.str());
}

struct DamagedCase {
    const char* Name;
    // Applied to a copy of the good life, which becomes the newest save.
    void (*Damage)(Json& save);
};

class DamagedNewestSaveTest : public ::testing::TestWithParam<DamagedCase> {
protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    platform::testing::TempFolder folder;
};

// The newest save parses but a record of it does not convert: the older one is the life, and the
// first save is written beside it, never over it.
TEST_P(DamagedNewestSaveTest, TheOlderLifeLoadsAndStaysUntouched) {
    Json good = KeptLife();
    ASSERT_TRUE(good.is_object());
    good["Revision"] = 5;
    Json damaged = good;
    damaged["Revision"] = 6;
    GetParam().Damage(damaged);
    const std::string goodText = good.dump();
    ASSERT_TRUE(platform::WriteFileAtomically(folder.Path() / "Save", goodText));
    ASSERT_TRUE(platform::WriteFileAtomically(folder.Path() / "Save2", damaged.dump()));

    {
        Testing::HeadlessGame game(folder.Path());
        ASSERT_TRUE(game.StartSavedLife()) << game.SceneName();
        auto& project = game.Game->GetContexts().Project();
        EXPECT_EQ(project.Resolve<GameView::CharacterState>()->Name, "Kim");
        EXPECT_NEAR(project.Resolve<GameCore::Balance>()->Value().ToDouble(), 932.9, 0.1);
        game.Quit();
    }
    EXPECT_EQ(platform::ReadFile(folder.Path() / "Save"), goodText);
    const Json written = SaveSystem::ParseText(platform::ReadFile(folder.Path() / "Save2").value_or(""));
    EXPECT_EQ(written["Revision"], 6);
    EXPECT_EQ(written["Character"]["Name"], "Kim");
    std::size_t kept = 0;
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        kept += entry.path().filename().string().starts_with("Save2.damaged-") ? 1 : 0;
    }
    EXPECT_EQ(kept, 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Damaged, DamagedNewestSaveTest,
    ::testing::Values(
        DamagedCase{"StatusAsText",
                    [](Json& save) {
                        save["GameInfo"] = {{"Status", "Active"}};
                    }},
        DamagedCase{"RecordOfTheWrongType", [](Json& save) { save["Balance"] = "lots"; }},
        DamagedCase{"NumberOutOfRange", [](Json& save) { save["GameInfo"]["GamesCount"] = -1; }},
        DamagedCase{"CharacterAsList", [](Json& save) { save["Character"] = Json::array({1}); }},
        // What the life cannot go on without: a save lacking it would load as none begun, or as a
        // life at no health, and the next save would store that over the older file.
        DamagedCase{"NoGameInfo", [](Json& save) { save.erase("GameInfo"); }},
        DamagedCase{"GameInfoNull", [](Json& save) { save["GameInfo"] = nullptr; }},
        DamagedCase{"GameInfoEmpty", [](Json& save) { save["GameInfo"] = Json::object(); }},
        DamagedCase{"NoStatus", [](Json& save) { save["GameInfo"].erase("Status"); }},
        DamagedCase{"StatusBelowItsValues", [](Json& save) { save["GameInfo"]["Status"] = -1; }},
        DamagedCase{"StatusBeyondItsValues", [](Json& save) { save["GameInfo"]["Status"] = 2147483647; }},
        DamagedCase{"NoCharacter", [](Json& save) { save.erase("Character"); }},
        DamagedCase{"NoName", [](Json& save) { save["Character"].erase("Name"); }},
        DamagedCase{"NoHealth", [](Json& save) { save["Welfare"].erase("Health"); }},
        DamagedCase{"NoHappiness", [](Json& save) { save["Welfare"].erase("Happiness"); }},
        DamagedCase{"NoLifeEnergy", [](Json& save) { save["Welfare"].erase("LifeEnergy"); }},
        DamagedCase{"NoAge", [](Json& save) { save["Welfare"].erase("Age"); }}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace ProjectUtils
