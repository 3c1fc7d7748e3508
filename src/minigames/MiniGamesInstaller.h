#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "minigames/hub/UnlockByJobLevelInfo.h"

namespace ProjectConfig {

// The mini-games hub: the one random source of the mini-games, the unlocked games with their job
// rules, record and hints, the "slots" report, the hub's screen and its button on the main screen.
// The tutorial's refresh of the video start controls comes with the tutorial.
class MiniGamesInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view SlotsStartLevel = "Job1.1";
    static constexpr std::string_view TwoCardsTicketsStartLevel = "Job2.2";
    static constexpr std::string_view TwoCardsCoinsStartLevel = "Job2.1";
    static constexpr std::string_view GuessCardCoinsStartLevel = "Job3.1";
    static constexpr std::string_view GuessCardTicketsStartLevel = "Job3.2";

    void InstallBindings(di::Container& container) override;

    static std::shared_ptr<MiniGames::UnlockByJobLevelInfo> CreateSlotsInfo(di::Container& context);
    static std::shared_ptr<MiniGames::UnlockByJobLevelInfo> CreateTwoCardsTicketsInfo(di::Container& context);
    static std::shared_ptr<MiniGames::UnlockByJobLevelInfo> CreateTwoCardsCoinsInfo(di::Container& context);
    static std::shared_ptr<MiniGames::UnlockByJobLevelInfo> CreateTwoCardsStarsInfo(di::Container& context);
    static std::shared_ptr<MiniGames::UnlockByJobLevelInfo> CreateGuessCardCoinsInfo(di::Container& context);
    static std::shared_ptr<MiniGames::UnlockByJobLevelInfo> CreateGuessCardTicketsInfo(
        di::Container& context);
    static std::shared_ptr<MiniGames::UnlockByJobLevelInfo> CreateGuessCardStarsInfo(di::Container& context);
};

}  // namespace ProjectConfig
