/*
 * Prints one fixed localized text for a no-ads reward and reads nothing from the reward itself.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rewards/model/NoAdsReward.h"
#include "rewards/texts/IRewardFormatter.h"
#include "util/localization/LocalizedString.h"

namespace RewardSystem {

class NoAdsRewardFormatter final : public IRewardFormatter {
public:
    explicit NoAdsRewardFormatter(LocalizationUtils::LocalizedString text, std::string style = {})
        : m_Text(std::move(text)), m_Style(std::move(style)) {}

    bool Accept(const IReward& reward, std::string_view style) const override {
        // An empty m_Style matches whatever style is asked for, so an entry without a style has to
        // follow the styled ones in the chain or they are never reached.
        return RewardAs<NoAdsReward>(reward) != nullptr && (m_Style.empty() || m_Style == style);
    }
    std::string Print(const IReward&, std::string_view) const override { return m_Text.ToString(); }

private:
    LocalizationUtils::LocalizedString m_Text;
    std::string m_Style;
};

}  // namespace RewardSystem
