/*
 * Gives one item, picked by its name, a fixed localized text, and declines the others so that the
 * chain goes on to a more general item formatter.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "rewards/model/ItemReward.h"
#include "rewards/texts/IRewardFormatter.h"
#include "util/localization/LocalizedString.h"

namespace RewardSystem {

// One named item, printed as a text of its own.
class OneItemRewardFormatter final : public IRewardFormatter {
public:
    OneItemRewardFormatter(LocalizationUtils::LocalizedString text, std::string itemName,
                           std::string style = {})
        : m_Text(std::move(text)), m_ItemName(std::move(itemName)), m_Style(std::move(style)) {}

    bool Accept(const IReward& reward, std::string_view style) const override {
        const auto* item = RewardAs<ItemReward>(reward);
        // The name must match exactly, including case. Built for "Meerkat" in the Bundle style,
        // this declines "Meerkat" asked for in Store, and a later formatter prints it.
        return item != nullptr && item->ItemName() == m_ItemName && (m_Style.empty() || m_Style == style);
    }
    std::string Print(const IReward&, std::string_view) const override { return m_Text.ToString(); }

private:
    LocalizationUtils::LocalizedString m_Text;
    std::string m_ItemName;
    std::string m_Style;
};

}  // namespace RewardSystem
