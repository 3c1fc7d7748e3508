#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "di/Deps.h"
#include "di/Required.h"
#include "minigames/slots/model/Bet.h"
#include "minigames/slots/model/Reward.h"
#include "minigames/slots/model/SpinSymbols.h"
#include "values/BigNumber.h"

namespace SlotsView {

// One spin at a time: the symbols are drawn and the stake is taken when the reels start, and the
// reward is evaluated and handed over when they stop.
class SpinController {
public:
    // Makes a spin's result; every call is one spin and moves the generator's counters on.
    class IGenerator {
    public:
        virtual ~IGenerator() = default;
        // slotsCount symbols, random ones drawn below symbolsCount.
        virtual SpinSymbols Generate(std::uint32_t slotsCount, std::uint32_t symbolsCount) = 0;
    };

    // The coins side of a spin.
    class IBalance {
    public:
        virtual ~IBalance() = default;
        virtual bool IsAvailable(ProjectUtils::BigNumber bet) const = 0;
        virtual void Bet(ProjectUtils::BigNumber value) = 0;
        // Ends the spin; no reward for a loss.
        virtual void Reward(bool isWinning, RewardPtr reward) = 0;
        // Ends a spin whose screen has gone: the result is paid now, without a dialog, so that what
        // the tape and the pot already counted is what the player gets.
        virtual void Settle(bool isWinning, RewardPtr reward) { Reward(isWinning, std::move(reward)); }
    };

    class IReward {
    public:
        virtual ~IReward() = default;
        virtual bool IsWinning(const SpinSymbols& symbols) const = 0;
        // None when the symbols pay nothing.
        virtual RewardPtr Evaluate(ProjectUtils::BigNumber bet, const SpinSymbols& symbols) const = 0;
    };

    using Inject = di::Deps<IBalance, Bet, IGenerator, IReward>;

    SpinController(di::Required<IBalance> balance, di::Required<SlotsView::Bet> bet,
                   di::Required<IGenerator> generator, di::Required<const IReward> reward);

    bool IsAvailable() const;
    bool IsRunning() const { return m_Symbols.has_value(); }
    // The running spin's symbols, none while idle.
    const std::optional<SpinSymbols>& Symbols() const { return m_Symbols; }
    bool IsWinning() const;
    ProjectUtils::BigNumber ActiveBet() const { return m_ActiveBet; }

    // The drawn symbols, or none when no spin may start.
    std::optional<SpinSymbols> Start(std::uint32_t slotsCount, std::uint32_t symbolsCount);
    SpinSymbols DoStart(std::uint32_t slotsCount, std::uint32_t symbolsCount);
    // Whether the spin won; false while idle.
    bool Finish();
    bool DoFinish();
    // The screen went during the spin: the drawn result is settled at once.
    void Cancel();
    // While a winning spin runs, what it pays.
    RewardPtr GetReward() const;

private:
    void ResetState();

    std::shared_ptr<IBalance> m_Balance;
    std::shared_ptr<SlotsView::Bet> m_Bet;
    std::shared_ptr<IGenerator> m_Generator;
    std::shared_ptr<const IReward> m_Reward;
    std::optional<SpinSymbols> m_Symbols;
    ProjectUtils::BigNumber m_ActiveBet;
};

}  // namespace SlotsView
