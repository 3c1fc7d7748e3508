#pragma once

#include <optional>
#include <vector>

#include "minigames/guesscard/Card.h"

namespace GuessCardMiniGame {

// One played round.
struct GameResult {
    struct Bet {
        CurrencyType Type = CurrencyType::Coins;
        Amount Value;
        // What a win paid back; none on a loss.
        std::optional<Amount> Reward;
    };

    // The bets of the round that were not zero.
    std::vector<Bet> Bets;
    Card DealtCard;
    Color SelectedColor = Color::Red;
    bool IsWin = false;

    std::optional<Amount> GetBet(CurrencyType type) const {
        for (const Bet& bet : Bets) {
            if (bet.Type == type) {
                return bet.Value;
            }
        }
        return std::nullopt;
    }
    std::optional<Amount> GetReward(CurrencyType type) const {
        if (!IsWin) {
            return std::nullopt;
        }
        for (const Bet& bet : Bets) {
            if (bet.Type == type) {
                return bet.Reward;
            }
        }
        return std::nullopt;
    }
};

class IGameHandler {
public:
    virtual ~IGameHandler() = default;
    // After the balances were settled.
    virtual void OnPlay(const GameResult& result) = 0;
};

}  // namespace GuessCardMiniGame
