/*
 * Connects guess-card bets to the coins, stars and tickets balances. The adapters name their
 * currency type, by which the controller finds the one for a bet, and then apply stake and reward
 * in a single Update. The info classes only read, and tell whether anything is left to play with.
 * Both kinds hold shared pointers, so they can work on the same balance object.
 */
#pragma once

#include <memory>
#include <string>

#include "core/money/Balance.h"
#include "currencies/stars/IStarsProcessor.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/ITicketsProcessor.h"
#include "currencies/tickets/TicketsBalance.h"
#include "minigames/guesscard/IBet.h"

namespace GuessCardMiniGame {

// A stake is never held back at the start: the balance changes once, at the settlement. A loss
// larger than what is left empties the balance.
class CoinsBalanceAdapter final : public IBalance {
public:
    // The balance must not be null, as Update uses it unchecked.
    explicit CoinsBalanceAdapter(std::shared_ptr<GameCore::Balance> balance)
        : m_Balance(std::move(balance)) {}
    // The controller settles a bet with the first adapter whose type matches, so two adapters of
    // one type would leave the second unused.
    CurrencyType Type() const override { return CurrencyType::Coins; }
    void Update(const Amount& bet, const std::optional<Amount>& reward) override;

private:
    std::shared_ptr<GameCore::Balance> m_Balance;
};

// Stars won reach the observers under the action "GuessCard"; stars lost do not.
class StarsBalanceAdapter final : public IBalance {
public:
    static constexpr std::string_view ActionName = "GuessCard";

    StarsBalanceAdapter(std::shared_ptr<MetaIntegration::IStarsProcessor> processor,
                        std::shared_ptr<MetaIntegration::StarsBalance> balance)
        : m_Processor(std::move(processor)), m_Balance(std::move(balance)) {}
    CurrencyType Type() const override { return CurrencyType::Stars; }
    void Update(const Amount& bet, const std::optional<Amount>& reward) override;

private:
    // Used for wins only; the net gain goes out through it.
    std::shared_ptr<MetaIntegration::IStarsProcessor> m_Processor;
    // Used for losses only, to spend the stake or set the count to zero.
    std::shared_ptr<MetaIntegration::StarsBalance> m_Balance;
};

// Settles as the stars adapter does: a win goes to the tickets processor as a net gain, a loss
// straight to the balance.
class TicketsBalanceAdapter final : public IBalance {
public:
    static constexpr std::string_view ActionName = "GuessCard";

    TicketsBalanceAdapter(std::shared_ptr<Tickets::ITicketsProcessor> processor,
                          std::shared_ptr<Tickets::TicketsBalance> balance)
        : m_Processor(std::move(processor)), m_Balance(std::move(balance)) {}
    CurrencyType Type() const override { return CurrencyType::Tickets; }
    void Update(const Amount& bet, const std::optional<Amount>& reward) override;

private:
    std::shared_ptr<Tickets::ITicketsProcessor> m_Processor;
    std::shared_ptr<Tickets::TicketsBalance> m_Balance;
};

// Answers for coins whether there is anything at all, not whether a given stake is covered.
class CoinsBalanceInfo final : public IBalanceInfo {
public:
    CoinsBalanceInfo(std::string gameName, std::shared_ptr<GameCore::Balance> balance)
        : m_GameName(std::move(gameName)), m_Balance(std::move(balance)) {}
    const std::string& GameName() const override { return m_GameName; }
    // Any amount above zero passes, even one below the smallest bet of a scale, so a bet can still
    // be limited to zero afterwards.
    bool IsCurrencyEnough() const override { return m_Balance->Value() > 0.0; }

private:
    std::string m_GameName;
    std::shared_ptr<GameCore::Balance> m_Balance;
};

// Stars or tickets: any count above 0.
template <class TBalance>
class CountBalanceInfo final : public IBalanceInfo {
public:
    CountBalanceInfo(std::string gameName, std::shared_ptr<TBalance> balance)
        : m_GameName(std::move(gameName)), m_Balance(std::move(balance)) {}
    const std::string& GameName() const override { return m_GameName; }
    // The count is unsigned in both uses, so not zero means above zero.
    bool IsCurrencyEnough() const override { return m_Balance->Value() != 0; }

private:
    std::string m_GameName;
    std::shared_ptr<TBalance> m_Balance;
};
using StarsBalanceInfo = CountBalanceInfo<MetaIntegration::StarsBalance>;
using TicketsBalanceInfo = CountBalanceInfo<Tickets::TicketsBalance>;

}  // namespace GuessCardMiniGame
