#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/guesscard/GameDispatcher.h"
#include "minigames/guesscard/GameResult.h"
#include "minigames/guesscard/GarbleDealer.h"
#include "minigames/guesscard/IBet.h"

namespace GuessCardMiniGame {

// The rounds of one game: a round is started, a colour picked, the top card dealt and the bets
// settled in their balances.
class Controller {
public:
    Controller(std::string gameName, std::shared_ptr<GameDispatcher> dispatcher,
               std::vector<std::shared_ptr<IBalance>> balances, std::vector<std::shared_ptr<IBet>> bets,
               std::shared_ptr<IDealer> dealer);

    const std::string& GameName() const { return m_GameName; }
    const std::vector<std::shared_ptr<IBet>>& GetBets() const { return m_Bets; }

    // Every bet back to its start value, no round started.
    void Reset();
    void OnOpenGame();
    void OnBalanceUpdated();
    bool IsGameStarted() const { return m_IsGameStarted; }
    void StartGame();
    bool CouldSelectCard() const;
    // Plays the round; callers check CouldSelectCard() first.
    GameResult Select(Color color);

private:
    std::vector<GameResult::Bet> GetResultBets(bool isWin) const;
    void Accept(const GameResult& result);
    void NextRound();

    std::string m_GameName;
    std::shared_ptr<GameDispatcher> m_Dispatcher;
    std::vector<std::shared_ptr<IBalance>> m_Balances;
    std::vector<std::shared_ptr<IBet>> m_Bets;
    std::shared_ptr<IDealer> m_Dealer;
    bool m_IsGameStarted = false;
};

}  // namespace GuessCardMiniGame
