#pragma once

#include <optional>
#include <string>

#include "minigames/guesscard/Card.h"

namespace GuessCardMiniGame {

// The stake a player sets for a round.
class IBet {
public:
    virtual ~IBet() = default;
    virtual CurrencyType Type() const = 0;
    virtual bool IsNotZero() const = 0;
    virtual Amount GetValue() const = 0;
    // What a win pays back for the current stake.
    virtual Amount GetReward() const = 0;
    virtual void Reset() = 0;
    virtual void Increase() = 0;
    virtual void Decrease() = 0;
    virtual void Maximize() = 0;
    // Fits the stake to the balance, snapped to the scale first when forceAlign is set.
    virtual void Update(bool forceAlign) = 0;
};

// Where a round is settled in one currency.
class IBalance {
public:
    virtual ~IBalance() = default;
    virtual CurrencyType Type() const = 0;
    // reward is none on a loss.
    virtual void Update(const Amount& bet, const std::optional<Amount>& reward) = 0;
};

// Whether the player holds any of a game's currency.
class IBalanceInfo {
public:
    virtual ~IBalanceInfo() = default;
    virtual const std::string& GameName() const = 0;
    virtual bool IsCurrencyEnough() const = 0;
};

}  // namespace GuessCardMiniGame
