#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "core/cooldown/CooldownController.h"
#include "core/cooldown/IDurationInfo.h"
#include "core/dismissal/FireState.h"
#include "core/experience/Experience.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/loop/Calendar.h"
#include "core/money/Balance.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/PlayerDriver.h"
#include "flow/testing/SteppedServerTime.h"
#include "frame/save/SaveJson.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "minigames/guesscard/Deck.h"
#include "platform/testing/TempFolder.h"

namespace ProjectUtils {
namespace {

using Testing::HeadlessGame;
using Testing::PlayerDriver;
using Testing::SteppedServerTime;

// Saves the game once wrote, each loaded, played on for a number of days and saved again: the new
// save must be the kept expected one, member for member and in order. Only what changes with every
// write or release is left out.
//
// LIFESIM_GOLDEN_SAVES=expected rewrites the expected files from the kept saves, for a deliberate
// change of what the game does. LIFESIM_GOLDEN_SAVES=saves also writes the kept saves again, by
// playing each story from a new life; they stand for the files players already have, so that is
// only for a deliberate change of the save format.
const std::filesystem::path Folder = std::filesystem::path(LIFESIM_SOURCE_DIR) / "src/flow/testdata/saves";
constexpr std::string_view RewriteVariable = "LIFESIM_GOLDEN_SAVES";
constexpr const char* Unstable[] = {"Revision", "Version", "SaveTimeStamp"};
// A kept save from before the player's identity was saved gets a fresh random user id on every
// load; its place in the record is checked, not its value.
constexpr std::string_view FreshUserIdRecord = "SupportMail";
constexpr std::string_view FreshUserIdMember = "UserID";

bool Rewrites(std::string_view what) {
    const char* value = std::getenv(std::string(RewriteVariable).c_str());
    return value != nullptr && (what == value || std::string_view(value) == "saves");
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

std::string Pretty(const SaveSystem::Json& save) {
    return save.dump(2) + "\n";
}

// The game over a data folder, with a server clock that moves only with the frames.
class GoldenGame {
public:
    explicit GoldenGame(const std::filesystem::path& folder) : Game(folder), Player(Game) {
        Game.Game->GetContexts().Root().Bind<IServerTime>().FromInstance(ServerTime);
        // The guess-card decks shuffle the same way on every run.
        Game.Game->GetContexts().Root().Bind<GuessCardMiniGame::DeckSeeds>().FromInstance(
            std::make_shared<GuessCardMiniGame::DeckSeeds>(GuessCardMiniGame::DeckSeeds{
                [](std::string_view gameName) { return std::uint64_t{7919} * gameName.size(); }}));
    }

    template <class T>
    std::shared_ptr<T> Resolve() {
        return Game.Game->GetContexts().Project().Resolve<T>();
    }

    // Starts on the save in the folder: the game scene, or the game-over scene of a finished life.
    // These lives were saved before the tutorial's main road was listed: they play on past it.
    bool StartSavedLife() {
        Game.Game->Start();
        bool skipped = false;
        for (int i = 0; i < 200; ++i) {
            if (Game.Game->GetContexts().HasProject()) {
                Testing::PassMainRoad(Game.Game->GetContexts().Project());
            }
            if (Game.SceneName() == "Core" || Game.SceneName() == "GameOverScene") {
                Game.Tick(5);
                return true;
            }
            Game.Tick();
            // A kept life with the tutorial on that never saw the intro story sees it now.
            if (!skipped && Game.SceneName() == "PlotTutorial") {
                Game.Tick();
                Game.Tap("Canvas/Skip");
                skipped = true;
            }
        }
        return false;
    }

    // Frames until the calendar has gone the given days on (or the frames a day takes thrice over
    // have run, when the days stand still), answering every dialog that opens.
    void PlayDays(int days) {
        auto calendar = Resolve<GameCore::Calendar>();
        const auto end = std::chrono::sys_days(calendar->GetCurrentDate()) + std::chrono::days(days);
        for (int frame = 0; frame < days * 180 && std::chrono::sys_days(calendar->GetCurrentDate()) < end;
             ++frame) {
            ServerTime->Advance(HeadlessGame::FrameSeconds);
            Game.Tick();
            if (Player.TopDialog() != nullptr) {
                Player.AnswerDialogs(&PlayerDriver::CloseAnswer);
            }
        }
    }

    // What quitting leaves in the folder.
    SaveSystem::Json Quit(const std::filesystem::path& folder) {
        Game.Quit();
        return SaveSystem::TwoFilesJsonDataStorage(folder).Load();
    }

    std::shared_ptr<SteppedServerTime> ServerTime = std::make_shared<SteppedServerTime>();
    HeadlessGame Game;
    PlayerDriver Player;
};

struct GoldenCase {
    const char* Name;
    // The days played after the load.
    int Days;
    // How the kept save came about: from a new life, what the player did before quitting.
    std::function<void(GoldenGame&)> Story;
};

void PrintTo(const GoldenCase& goldenCase, std::ostream* out) {
    *out << goldenCase.Name;
}

void Take(GoldenGame& game, std::initializer_list<const char*> names) {
    auto processor = game.Resolve<GameCore::IItemsNameProcessor>();
    for (const char* name : names) {
        processor->Activate(name);
    }
}

const GoldenCase Cases[] = {
    {"NewLife", 40, [](GoldenGame&) {}},
    {"JobLife", 40,
     [](GoldenGame& game) {
         Take(game, {"Food1", "Accommodation1", "Job1.1"});
         game.PlayDays(75);
     }},
    // Five of the course's six months are done: the days played finish it.
    {"CourseInProgress", 40,
     [](GoldenGame& game) {
         Take(game, {"Food1", "Job1.1", "Education1"});
         auto experience = game.Resolve<GameCore::Experience>();
         for (int month = 0; month < 12 && experience->GetPeriods("Education1") < 5; ++month) {
             game.PlayDays(30);
         }
     }},
    // The server clock stands still while the kept save is made; the days played let it run out.
    {"CoolingItem", 40,
     [](GoldenGame& game) {
         Take(game, {"Food1"});
         const char* item = "Accommodation2";
         game.Resolve<ItemsCooldown::CooldownController>()->Start(
             item, game.Resolve<ItemsCooldown::IDurationInfo>()->GetCooldownDuration(item));
     }},
    // A job without the home it needs for two months: the next month start takes it and its
    // items into the lost items.
    {"LostItems", 40,
     [](GoldenGame& game) {
         game.Resolve<GameCore::Balance>()->Set(BigNumber(100000));
         Take(game, {"Job2.1", "Food2", "Accommodation1", "Clothes2", "Transport1", "Education1"});
         auto fire = game.Resolve<GameCore::FireState>();
         for (int day = 0; day < 120 && fire->Periods() < 2; ++day) {
             game.PlayDays(1);
         }
     }},
    // Health ran out and the last chance was given up.
    {"FinishedLife", 10,
     [](GoldenGame& game) {
         auto welfare = game.Resolve<GameCore::WelfareGroup>();
         welfare->Health()->Set(0.01);
         welfare->Happiness()->Set(40.0);
         const std::string dialog = "Canvas/GameOverLayer/PopUpLayer/GameOverDialogPanel";
         game.Game.TickUntilFoundPastWarnings(dialog, 4000);
         game.Game.Tick(30);
         game.Game.Tap(dialog + "/ChoicePanel/GiveUpButton");
         game.Game.Tick(30);
         game.Game.Tap("Canvas/DialogLayer/PopUpLayer/GameOverConfirmationDialogPanel/YesButton");
         game.Game.Tick(30);
         game.Game.RealClock->Advance(11.0);
         game.Game.TickUntilScene("GameOverScene", 200);
         game.Game.Tick(3);
     }},
};

class GoldenSavesTest : public ::testing::TestWithParam<GoldenCase> {
protected:
    void SetUp() override { engine::Log::SetConsoleEnabled(false); }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    std::filesystem::path SavePath() const { return Folder / (std::string(GetParam().Name) + ".json"); }
    std::filesystem::path ExpectedPath() const {
        return Folder / (std::string(GetParam().Name) + ".expected.json");
    }

    // Plays the case's story from a new life and keeps what quitting saves.
    void WriteSave() {
        platform::testing::TempFolder folder;
        GoldenGame game(folder.Path());
        game.Game.Game->Start();
        ASSERT_TRUE(game.Game.StartNewLife("Kim"));
        GetParam().Story(game);
        std::filesystem::create_directories(Folder);
        WriteText(SavePath(), Pretty(game.Quit(folder.Path())));
    }
};

TEST_P(GoldenSavesTest, LoadedPlayedAndSavedAgainGivesTheKeptSave) {
    if (Rewrites("saves")) {
        WriteSave();
    }
    const std::string kept = ReadText(SavePath());
    ASSERT_FALSE(kept.empty()) << "no kept save at " << SavePath();

    platform::testing::TempFolder folder;
    // As the game writes it: one line.
    WriteText(folder.Path() / SaveSystem::TwoFilesJsonDataStorage::SaveFilePath,
              SaveSystem::ParseText(kept).dump());
    SaveSystem::Json saved;
    {
        GoldenGame game(folder.Path());
        ASSERT_TRUE(game.StartSavedLife()) << game.Game.SceneName();
        game.PlayDays(GetParam().Days);
        saved = game.Quit(folder.Path());
    }
    for (const char* member : Unstable) {
        saved.erase(member);
    }
    if (auto record = saved.find(FreshUserIdRecord);
        record != saved.end() && record->is_object() &&
        !SaveSystem::ParseText(kept).contains(FreshUserIdRecord)) {
        (*record)[std::string(FreshUserIdMember)] = "fresh";
    }
    if (Rewrites("expected")) {
        WriteText(ExpectedPath(), Pretty(saved));
    }
    EXPECT_EQ(Pretty(saved), ReadText(ExpectedPath()));
}

INSTANTIATE_TEST_SUITE_P(Saves, GoldenSavesTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace ProjectUtils
