/*
 * Turns a deposit reward into display text. Accept picks the rewards and styles this formatter
 * answers for. Print looks up the rate of the named row in the bank, joins the formatted amounts
 * and puts both into the outer format.
 */
#include "economy/bank/BankDepositRewardFormatter.h"

#include <utility>

#include "economy/bank/BankDepositReward.h"

namespace BankSystem {

BankDepositRewardFormatter::BankDepositRewardFormatter(std::shared_ptr<const Bank> bank,
                                                       LocalizationUtils::LocalizedFormat format,
                                                       LocalizationUtils::LocalizedFormat coinsFormat,
                                                       LocalizationUtils::LocalizedFormat ticketsFormat,
                                                       LocalizationUtils::LocalizedFormat starsFormat,
                                                       std::string style)
    : m_Bank(std::move(bank)),
      m_Format(std::move(format)),
      m_CoinsFormat(std::move(coinsFormat)),
      m_TicketsFormat(std::move(ticketsFormat)),
      m_StarsFormat(std::move(starsFormat)),
      m_Style(std::move(style)) {}

// An empty m_Style matches whatever style is asked for; otherwise the two must be equal.
bool BankDepositRewardFormatter::Accept(const RewardSystem::IReward& reward, std::string_view style) const {
    return RewardSystem::RewardAs<BankDepositReward>(reward) != nullptr &&
           (m_Style.empty() || m_Style == style);
}

std::string BankDepositRewardFormatter::Print(const RewardSystem::IReward& reward, std::string_view) const {
    const auto* deposit = RewardSystem::RewardAs<BankDepositReward>(reward);
    if (deposit == nullptr) {
        return {};
    }
    // Stays empty when the bank has no such row, so a reward naming a dropped row still prints its
    // amounts.
    std::string rate;
    if (const ConditionsPtr conditions = m_Bank->GetConditions(deposit->Conditions())) {
        // The cast cuts the fraction: a rate of 0.5 gives "50%", while 0.125 would give "12%".
        rate = std::to_string(static_cast<long long>(conditions->Rate() * 100.0)) + "%";
    }
    const CurrencySet& values = deposit->Deposit();
    // Coins, stars, tickets in this fixed order, however the set was built. The blank after each
    // amount separates it from the next one and from the words of the outer format.
    std::string amounts;
    if (values.Has(CurrencyType::Coins)) {
        amounts += m_CoinsFormat.ToString({values.Get(CurrencyType::Coins).ToBigNumber()}) + " ";
    }
    if (values.Has(CurrencyType::Stars)) {
        amounts += m_StarsFormat.ToString({values.Get(CurrencyType::Stars).ToUnsigned()}) + " ";
    }
    if (values.Has(CurrencyType::Tickets)) {
        amounts += m_TicketsFormat.ToString({values.Get(CurrencyType::Tickets).ToUnsigned()}) + " ";
    }
    return m_Format.ToString({rate, amounts});
}

}  // namespace BankSystem
