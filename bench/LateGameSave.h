// A save as the whole game writes it sixty years into a life played the long way (every record of
// every feature, the experience of a career), for the benches that start the game on it.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "Career.h"
#include "LateEconomy.h"
#include "core/items/IItemsNameProcessor.h"
#include "core/items/Inventory.h"
#include "core/loop/SettingsReader.h"
#include "core/loop/Ticker.h"
#include "core/money/Balance.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/Log.h"
#include "flow/testing/HeadlessGame.h"
#include "flow/testing/LaterLessons.h"
#include "flow/testing/PlayerDriver.h"
#include "platform/DataFolder.h"
#include "platform/DeviceInfo.h"
#include "platform/testing/TempFolder.h"

namespace bench {

inline const std::filesystem::path DataFolder = std::filesystem::path(LIFESIM_DATA_DIR);
constexpr int LateGameYears = 60;

// How a careful player closes what opens while the days go by: warnings read, offers declined.
inline std::string CloseAnswer(const std::string& panel) {
    return ProjectUtils::Testing::PlayerDriver::CloseAnswer(panel);
}

inline Career::Services CareerServices(di::Container& project) {
    return {project.Resolve<GameCore::IItemsNameProcessor>(),
            project.Resolve<GameCore::Inventory>(),
            project.Resolve<GameCore::Balance>(),
            project.Resolve<GameCore::WelfareGroup>(),
            project.Resolve<GameCore::LifeTime>(),
            project.Resolve<ItemsRequirements::Library>()};
}

// A new life in the game scene, played day by day through the game's own day clock for the given
// years, or until the career has come to its stops; a frame every few days so that the screens and
// dialogs keep up.
inline void PlayYears(ProjectUtils::Testing::HeadlessGame& game, Career& career, int years, bool untilStops) {
    ProjectUtils::Testing::PlayerDriver player(game);
    di::Container& project = game.Game->GetContexts().Project();
    auto ticker = project.Resolve<GameView::Ticker>();
    auto life = project.Resolve<GameCore::LifeTime>();
    const std::uint32_t endAge = life->Age() + static_cast<std::uint32_t>(years);
    for (int day = 0; life->Age() < endAge && !(untilStops && career.IsDone()); ++day) {
        if (day > years * 400) {
            throw std::runtime_error("the played life stood still");
        }
        if (day % 30 == 0) {
            career.TakeNext();
        }
        ticker->Update(GameView::SettingsReader::GameDayDurationInSeconds);
        if (day % 5 == 0) {
            game.Tick();
            if (player.TopDialog() != nullptr) {
                player.AnswerDialogs(&CloseAnswer);
            }
        }
    }
    if (untilStops && !career.IsDone()) {
        throw std::runtime_error("the career did not come to its stops: waits for " + career.Waiting());
    }
}

// Plays a new life and leaves what quitting saves in folder. With economy, on a server clock of
// the bench's, the life ends with the late economy built and the clock kept beside the save.
inline void PlayLife(const std::filesystem::path& folder, int years, const std::set<std::string>& stops,
                     bool economy = false) {
    engine::Log::SetConsoleEnabled(false);
    ProjectUtils::Testing::HeadlessGame game(folder);
    auto clock = std::make_shared<ProjectUtils::Testing::SteppedServerTime>();
    if (economy) {
        game.Game->GetContexts().Root().Bind<ProjectUtils::IServerTime>().FromInstance(clock);
    }
    game.Game->Start();
    if (!game.StartNewLife("Bench")) {
        throw std::runtime_error("the new life did not start");
    }
    // A player sixty years in has met the later lessons: none stands over the screens timed.
    ProjectUtils::Testing::PassLaterLessons(game.Game->GetContexts().Project());
    Career career(CareerServices(game.Game->GetContexts().Project()), CareerChains(DataFolder), stops);
    PlayYears(game, career, years, !stops.empty());
    if (economy) {
        EconomyBuilder(game, *clock, career).Build();
        ProjectUtils::Testing::PlayerDriver(game).AnswerDialogs(&CloseAnswer);
    }
    game.Tick(5);
    game.Quit();
    if (economy) {
        KeepServerClock(folder, *clock);
    }
}

// Played once per run and copied for every caller. The headless game has no device of its own:
// the id the game keeps beside the save from its first run is made the game's way, as a folder
// sixty years into a life has it.
inline const std::filesystem::path& LateGameSaveFolder() {
    static platform::testing::TempFolder folder;
    static const bool played =
        (PlayLife(folder.Path(), LateGameYears, {}),
         platform::LoadOrCreateDeviceId(platform::DataFolder(folder.Path()), platform::SystemRandomSource()),
         true);
    (void)played;
    return folder.Path();
}

inline void WriteLateGameSave(const std::filesystem::path& folder) {
    std::filesystem::copy(
        LateGameSaveFolder(), folder,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// The same life with the late economy built at its end (see LateEconomy.h).
inline const std::filesystem::path& LateEconomySaveFolder() {
    static platform::testing::TempFolder folder;
    static const bool played =
        (PlayLife(folder.Path(), LateGameYears, {}, true),
         platform::LoadOrCreateDeviceId(platform::DataFolder(folder.Path()), platform::SystemRandomSource()),
         true);
    (void)played;
    return folder.Path();
}

inline void WriteLateEconomySave(const std::filesystem::path& folder) {
    std::filesystem::copy(
        LateEconomySaveFolder(), folder,
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// A headless game on a bench save; on one of the late economy, its server clock at the reading the
// save was made on. Not started.
struct LateEconomyGame {
    explicit LateEconomyGame(const std::filesystem::path& folder)
        : Clock(KeptServerClock(folder)), Game(folder) {
        if (std::filesystem::exists(folder / ServerClockFile)) {
            Game.Game->GetContexts().Root().Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        }
    }
    std::shared_ptr<ProjectUtils::Testing::SteppedServerTime> Clock;
    ProjectUtils::Testing::HeadlessGame Game;
};

// The same on a copy of a bench save in a folder of its own, started in its game scene; Game is
// null when the scene did not open.
class SavedGame {
public:
    explicit SavedGame(const std::filesystem::path& save) {
        std::filesystem::copy(save, m_Folder.Path(), std::filesystem::copy_options::recursive);
        m_Loaded = std::make_unique<LateEconomyGame>(m_Folder.Path());
        if (m_Loaded->Game.StartSavedLife()) {
            Game = &m_Loaded->Game;
        }
    }
    const std::filesystem::path& Folder() const { return m_Folder.Path(); }

    ProjectUtils::Testing::HeadlessGame* Game = nullptr;

private:
    platform::testing::TempFolder m_Folder;
    std::unique_ptr<LateEconomyGame> m_Loaded;
};

// Where a character some twenty years into a life has got to: a level-4 job, the middle of each
// inventory category, two transports and a course in progress.
inline const std::set<std::string> MidGameStops{"Job4.3",   "Food5",      "Accommodation5", "Marital3",
                                                "Clothes4", "Transport4", "Lovers2",        "Education5"};
constexpr int MaxCareerYears = 40;

inline const std::filesystem::path& MidGameSaveFolder() {
    static platform::testing::TempFolder folder;
    static const bool played = (PlayLife(folder.Path(), MaxCareerYears, MidGameStops), true);
    (void)played;
    return folder.Path();
}

}  // namespace bench
