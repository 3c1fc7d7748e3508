#pragma once

#include <memory>
#include <string>

#include "engine/widgets/Selectable.h"
#include "frame/game/GameState.h"
#include "minigames/guesscard/GarbleDealer.h"
#include "minigames/hub/State.h"
#include "minigames/twocards/CardsModel.h"
#include "tutorial/stages/IScript.h"

namespace Tutorial {

// Leads from the main screen to an unlocked mini-game: the mini-games button, the hub's list
// scrolled to the game, and the game's button.
class MiniGamesStageScript : public IScript {
public:
    static constexpr const char* MiniGamesMarker = "MiniGames";

    MiniGamesStageScript(std::shared_ptr<const MiniGames::State> state, std::string gameName);

    bool IsReady() override;
    engine::Routine GetSteps(TutorialLayer& layer) override;
    const std::string& GameName() const { return m_GameName; }

    // Scrolls the list holding the control to the top when the control lies above the middle of
    // the list's content, else to the bottom; nothing outside a list.
    static void ScrollTo(engine::widgets::Selectable& target);

protected:
    // After the game's button was tapped and the stage is passed.
    virtual void OnStageFinished() {}

private:
    std::shared_ptr<const MiniGames::State> m_State;
    std::string m_GameName;
};

// The slot machine's way, once the main tutorial is over.
class SlotsIntroStageScript final : public MiniGamesStageScript {
public:
    static constexpr const char* SlotsGame = "Slots";

    SlotsIntroStageScript(std::shared_ptr<const MiniGames::State> state,
                          std::shared_ptr<const ProjectUtils::GameState> gameState);

    bool IsReady() override;

private:
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
};

// The two-cards game's way; the player's next game of it is won.
class TwoCardsIntroStageScript final : public MiniGamesStageScript {
public:
    TwoCardsIntroStageScript(std::shared_ptr<const MiniGames::State> state, std::string gameName,
                             std::shared_ptr<MiniGames::Cards::CardsData> cardsData);

protected:
    void OnStageFinished() override;

private:
    std::shared_ptr<MiniGames::Cards::CardsData> m_CardsData;
};

// The guess-card game's way; the player's next game against its dealer is won.
class GuessCardIntroStageScript final : public MiniGamesStageScript {
public:
    // No dealer when none plays the game: the game's next round is left as it comes.
    GuessCardIntroStageScript(std::shared_ptr<const MiniGames::State> state, std::string gameName,
                              std::shared_ptr<GuessCardMiniGame::GarbleDealer> dealer);

protected:
    void OnStageFinished() override;

private:
    std::shared_ptr<GuessCardMiniGame::GarbleDealer> m_Dealer;
};

// In the coins two-cards game: its start button.
class TwoCardsEndStageScript final : public IScript {
public:
    static constexpr const char* StartMarker = "TwoCoinsStart";

    bool IsReady() override { return true; }
    engine::Routine GetSteps(TutorialLayer& layer) override;
};

// In the guess-card game: its start button, then six messages. Passed at the start already, so
// leaving during the explanation does not bring it back.
class GuessCardScript final : public IScript {
public:
    static constexpr const char* StartMarker = "Start";
    static constexpr const char* DialogName = "Quenby";
    static constexpr int StepsCount = 6;

    bool IsReady() override { return true; }
    engine::Routine GetSteps(TutorialLayer& layer) override;
};

}  // namespace Tutorial
