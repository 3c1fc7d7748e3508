/*
 * Accepts item rewards for the chain that RewardFormatter walks. With an empty style it takes them
 * in every style, so a narrower item formatter has to stand before it in the chain.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rewards/model/ItemReward.h"
#include "rewards/seams/IItemTitles.h"
#include "rewards/texts/IRewardFormatter.h"
#include "util/localization/LocalizedFormat.h"

namespace RewardSystem {

// Any item reward: its title, alone or as "{0}" of a format. Without titles bound, its name.
class ItemRewardFormatter final : public IRewardFormatter {
public:
    ItemRewardFormatter(std::shared_ptr<const IItemTitles> titles,
                        std::optional<LocalizationUtils::LocalizedFormat> format = std::nullopt,
                        std::string style = {})
        : m_Titles(std::move(titles)), m_Format(std::move(format)), m_Style(std::move(style)) {}

    bool Accept(const IReward& reward, std::string_view style) const override {
        return RewardAs<ItemReward>(reward) != nullptr && (m_Style.empty() || m_Style == style);
    }
    std::string Print(const IReward& reward, std::string_view) const override;

private:
    // May be null. Print then falls back to the item's name, as it does for an item without a
    // title.
    std::shared_ptr<const IItemTitles> m_Titles;
    std::optional<LocalizationUtils::LocalizedFormat> m_Format;
    std::string m_Style;
};

}  // namespace RewardSystem
