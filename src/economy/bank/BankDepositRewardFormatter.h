/*
 * Prints deposit rewards, reading the row's rate from the bank at each Print and leaving the
 * wording to the formats it is given.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "economy/bank/Bank.h"
#include "rewards/texts/IRewardFormatter.h"
#include "util/localization/LocalizedFormat.h"

namespace BankSystem {

// "{0}" the row's rate as a percentage, "{1}" every present amount in its own format, each
// followed by a blank.
class BankDepositRewardFormatter final : public RewardSystem::IRewardFormatter {
public:
    BankDepositRewardFormatter(std::shared_ptr<const Bank> bank, LocalizationUtils::LocalizedFormat format,
                               LocalizationUtils::LocalizedFormat coinsFormat,
                               LocalizationUtils::LocalizedFormat ticketsFormat,
                               LocalizationUtils::LocalizedFormat starsFormat, std::string style = {});

    bool Accept(const RewardSystem::IReward& reward, std::string_view style) const override;
    // Gives an empty string for another kind of reward and does not look at the style, so Accept
    // has to be asked first.
    std::string Print(const RewardSystem::IReward& reward, std::string_view style) const override;

private:
    // Const, because printing a reward must neither open a deposit nor change one.
    std::shared_ptr<const Bank> m_Bank;
    LocalizationUtils::LocalizedFormat m_Format;
    LocalizationUtils::LocalizedFormat m_CoinsFormat;
    LocalizationUtils::LocalizedFormat m_TicketsFormat;
    LocalizationUtils::LocalizedFormat m_StarsFormat;
    std::string m_Style;
};

}  // namespace BankSystem
