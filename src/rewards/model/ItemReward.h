#pragma once

#include <string>
#include <string_view>

#include "rewards/model/IReward.h"

namespace RewardSystem {

// One named item: a premium core item, a car, a house or the yacht, a pet or skin, an investment.
class ItemReward final : public IReward {
public:
    static constexpr std::string_view KindTag = "ItemReward";

    explicit ItemReward(std::string itemName, bool isNonConsumable = false)
        : m_ItemName(std::move(itemName)), m_NonConsumable(isNonConsumable) {}

    std::string_view Kind() const override { return KindTag; }
    const std::string& ItemName() const { return m_ItemName; }
    bool IsNonConsumable() const { return m_NonConsumable; }

private:
    std::string m_ItemName;
    bool m_NonConsumable;
};

}  // namespace RewardSystem
