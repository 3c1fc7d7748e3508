#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "economy/investments/InvestmentsLibrary.h"
#include "rewards/texts/IRewardFormatter.h"
#include "util/localization/Localization.h"

namespace InvestmentsSystem {

// What one level of an investment gives and how often, for one place of the screens ("InStore",
// "InCore").
class InvestmentsRewardFormatter {
public:
    static constexpr std::string_view KeyPrefix = "Formats/Investment";

    InvestmentsRewardFormatter(std::shared_ptr<const LocalizationUtils::Localization> localization,
                               std::string location)
        : m_Localization(std::move(localization)), m_Location(std::move(location)) {}

    std::string Print(const InvestmentInfo& info) const;
    std::string Print(EffectType effect, std::uint32_t value) const;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::string m_Location;
};

// The reward text of an item reward naming an investment, in its one style.
class InvestmentsRewardFormatterAdapter final : public RewardSystem::IRewardFormatter {
public:
    InvestmentsRewardFormatterAdapter(std::shared_ptr<const InvestmentsLibrary> library,
                                      InvestmentsRewardFormatter formatter, std::string style)
        : m_Library(std::move(library)), m_Formatter(std::move(formatter)), m_Style(std::move(style)) {}

    bool Accept(const RewardSystem::IReward& reward, std::string_view style) const override;
    std::string Print(const RewardSystem::IReward& reward, std::string_view style) const override;

private:
    InvestmentInfoPtr Find(const RewardSystem::IReward& reward) const;

    std::shared_ptr<const InvestmentsLibrary> m_Library;
    InvestmentsRewardFormatter m_Formatter;
    std::string m_Style;
};

}  // namespace InvestmentsSystem
