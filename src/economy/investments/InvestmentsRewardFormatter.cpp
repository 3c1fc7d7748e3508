/*
 * Writes a reward in two steps: first the effect's amount with its sign, then a localized sentence
 * about how often it comes, with that amount as its first argument. The adapter finds the row
 * behind an item reward and hands it to the formatter.
 */
#include "economy/investments/InvestmentsRewardFormatter.h"

#include "rewards/model/ItemReward.h"
#include "rewards/texts/CoinSign.h"
#include "util/localization/LocalizedFormat.h"
#include "util/text/PluralNoun.h"
#include "values/BigNumber.h"
#include "values/Duration.h"

namespace InvestmentsSystem {

using LocalizationUtils::LocalizedFormat;

std::string InvestmentsRewardFormatter::Print(EffectType effect, std::uint32_t value) const {
    switch (effect) {
        case EffectType::Income:
            // A double holds any 32-bit count exactly, so nothing is rounded on the way into
            // BigNumber.
            return LocalizedFormat(m_Localization, RewardSystem::CoinSign + " +{0}")
                .ToString({ProjectUtils::BigNumber(double(value))});
        case EffectType::Health:
            return LocalizedFormat(m_Localization, "❤ +{0}%").ToString({value});
        case EffectType::Happiness:
            return LocalizedFormat(m_Localization, "☺ +{0}%").ToString({value});
        case EffectType::Tickets:
            // Passed as a plural noun, so a translation can choose the word form by the count.
            return LocalizedFormat(m_Localization, "⊡ +{0}").ToString({TextUtils::PluralNoun(value)});
        case EffectType::Unknown:
            // Leaves the switch for the plain "+{0}" below, so an effect without a sign still
            // prints its number.
            break;
    }
    return LocalizedFormat(m_Localization, "+{0}").ToString({value});
}

std::string InvestmentsRewardFormatter::Print(const InvestmentInfo& info) const {
    const std::string value = Print(info.Effect, info.EffectValue);
    // For the store this gives "Formats/InvestmentInStore", to which the period's ending is added.
    const std::string prefix = std::string(KeyPrefix) + m_Location;
    if (info.PeriodsCount == 1) {
        return LocalizedFormat(m_Localization, prefix + "RewardPerMonth").ToString({value});
    }
    if (info.PeriodsCount == 12) {
        return LocalizedFormat(m_Localization, prefix + "RewardPerYear").ToString({value});
    }
    // Whole years are counted in years: 24 becomes 2 years, while 13 stays 13 months. A single
    // year never gets here.
    const ProjectUtils::Duration period = info.PeriodsCount % 12 == 0
                                              ? ProjectUtils::Duration::Years(info.PeriodsCount / 12)
                                              : ProjectUtils::Duration::Months(info.PeriodsCount);
    return LocalizedFormat(m_Localization, prefix + "RewardPerPeriod").ToString({value, period});
}

InvestmentInfoPtr InvestmentsRewardFormatterAdapter::Find(const RewardSystem::IReward& reward) const {
    const auto* item = RewardSystem::RewardAs<RewardSystem::ItemReward>(reward);
    // Null both for another kind of reward and for an item that is no investment; Accept then
    // refuses it.
    return item ? m_Library->GetInvestment(item->ItemName()) : nullptr;
}

bool InvestmentsRewardFormatterAdapter::Accept(const RewardSystem::IReward& reward,
                                               std::string_view style) const {
    return style == m_Style && Find(reward) != nullptr;
}

std::string InvestmentsRewardFormatterAdapter::Print(const RewardSystem::IReward& reward,
                                                     std::string_view) const {
    const InvestmentInfoPtr info = Find(reward);
    // Print may be called without Accept; a reward with no row gives an empty text.
    return info ? m_Formatter.Print(*info) : std::string();
}

}  // namespace InvestmentsSystem
