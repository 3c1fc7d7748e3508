/*
 * Settles a finished guess-card round in the balance of its currency. Coins are changed directly
 * for wins and losses alike; stars and tickets share SettleCount, which gets the processor call as
 * a callable.
 */
#include "minigames/guesscard/BalanceAdapters.h"

#include "values/Assert.h"

namespace GuessCardMiniGame {

namespace {

// An amount of the other type trips the assertion and, if execution goes on, counts as zero.
template <class T>
T AmountOf(const Amount& amount) {
    DebugUtils::Assert::IsTrue(std::holds_alternative<T>(amount));
    const T* value = std::get_if<T>(&amount);
    return value ? *value : T{};
}

// A stars or tickets count: the processor hears of a win, a loss changes the balance directly.
template <class TProcessor, class TBalance, class TActivate>
void SettleCount(const Amount& bet, const std::optional<Amount>& reward, TBalance& balance,
                 TActivate activate) {
    const auto stake = AmountOf<std::uint32_t>(bet);
    if (reward) {
        const auto paid = AmountOf<std::uint32_t>(*reward);
        // Only the net gain is reported: a bet of 5 with a reward of 10 gives 5. The comparison
        // keeps the unsigned subtraction from wrapping.
        activate(paid > stake ? paid - stake : 0);
    } else if (balance.IsEnough(stake)) {
        balance.Spend(stake);
    } else {
        // A stake of 5 with 3 left ends at 0.
        balance.Set(0);
    }
}

}  // namespace

void CoinsBalanceAdapter::Update(const Amount& bet, const std::optional<Amount>& reward) {
    const auto stake = AmountOf<ProjectUtils::BigNumber>(bet);
    if (reward) {
        // The stake was not taken earlier, so it is subtracted here: bet 100, reward 200 adds 100.
        m_Balance->Add(AmountOf<ProjectUtils::BigNumber>(*reward) - stake);
    } else if (m_Balance->IsEnough(stake)) {
        m_Balance->Spend(stake);
    } else {
        m_Balance->Set(ProjectUtils::BigNumber(0));
    }
}

void StarsBalanceAdapter::Update(const Amount& bet, const std::optional<Amount>& reward) {
    SettleCount<MetaIntegration::IStarsProcessor>(bet, reward, *m_Balance, [this](std::uint32_t value) {
        m_Processor->ActivateStars(ActionName, value);
    });
}

void TicketsBalanceAdapter::Update(const Amount& bet, const std::optional<Amount>& reward) {
    SettleCount<Tickets::ITicketsProcessor>(bet, reward, *m_Balance, [this](std::uint32_t value) {
        m_Processor->ActivateTickets(ActionName, value);
    });
}

}  // namespace GuessCardMiniGame
