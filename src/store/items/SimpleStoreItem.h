/*
 * Answers the whole IStoreItem interface from values given at construction, without asking a
 * store, a balance or a purchase processor. Only the status can change afterwards, and only
 * through SetStatus.
 */
#pragma once

#include <string>

#include "store/items/IStoreItem.h"

namespace StoreItemsIntegration {

// A fixed item for screens that show something the catalogue does not sell; buying it does
// nothing.
class SimpleStoreItem final : public IStoreItem {
public:
    SimpleStoreItem(std::string name, std::string formattedPrice, RewardSystem::RewardPtr mainReward,
                    RewardSystem::RewardPtr additionalReward)
        : m_Name(std::move(name)),
          m_FormattedPrice(std::move(formattedPrice)),
          m_MainReward(std::move(mainReward)),
          m_AdditionalReward(std::move(additionalReward)) {}

    // The one way the status moves: Activate leaves it alone, so an item set to Locked still reads
    // Locked after it is activated.
    void SetStatus(ItemStatus status) { m_Status = status; }

    const std::string& Name() const override { return m_Name; }
    ItemStatus Status() override { return m_Status; }
    std::string FormattedPrice() override { return m_FormattedPrice; }
    RewardSystem::RewardPtr GetMainReward() const override { return m_MainReward; }
    RewardSystem::RewardPtr GetAdditionalReward() const override { return m_AdditionalReward; }
    // Null here means that there is no old reward, while the two rewards above are returned just
    // as they were passed in.
    RewardSystem::RewardPtr GetOldReward() override { return nullptr; }
    Discount GetDiscount() override { return Discount::NoDiscount(); }
    void Activate() override {}

private:
    std::string m_Name;
    std::string m_FormattedPrice;
    RewardSystem::RewardPtr m_MainReward;
    RewardSystem::RewardPtr m_AdditionalReward;
    // An item whose owner never calls SetStatus reads as Ready.
    ItemStatus m_Status = ItemStatus::Ready;
};

}  // namespace StoreItemsIntegration
