/*
 * Prints an item reward as its title, or as its name when no title is found, and wraps the result
 * in the format if one is set.
 */
#include "rewards/texts/ItemRewardFormatter.h"

namespace RewardSystem {

std::string ItemRewardFormatter::Print(const IReward& reward, std::string_view) const {
    const auto* item = RewardAs<ItemReward>(reward);
    if (item == nullptr) {
        return {};
    }
    std::optional<std::string> title = m_Titles ? m_Titles->GetTitle(item->ItemName()) : std::nullopt;
    std::string text = title ? *std::move(title) : item->ItemName();
    return m_Format ? m_Format->ToString({text}) : text;
}

}  // namespace RewardSystem
