/*
 * Answers which ways of getting a car exist and which are open, from the car's status, whether it
 * is an upgrade, and the order of the best job in the current game. The checks hold no state of
 * their own, so an answer can change as soon as the best job does. A "Possible" and an "Available"
 * answer are independent and have to be combined, as IsCollectingAvailable does.
 */
#include "collections/cars/status/BuyStatusManager.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

BuyStatusManager::BuyStatusManager(std::shared_ptr<const GameCore::BestJobInfo> bestJob,
                                   std::shared_ptr<const CarsUnlockInfo> unlockInfo,
                                   std::shared_ptr<const CarsUpgradeInfo> upgradeInfo,
                                   std::shared_ptr<const BuyStatusSettings> settings)
    : m_BestJob(std::move(bestJob)),
      m_UnlockInfo(std::move(unlockInfo)),
      m_UpgradeInfo(std::move(upgradeInfo)),
      m_Settings(std::move(settings)) {
    DebugUtils::Assert::IsNotNull(m_BestJob);
    DebugUtils::Assert::IsNotNull(m_UnlockInfo);
    DebugUtils::Assert::IsNotNull(m_UpgradeInfo);
    DebugUtils::Assert::IsNotNull(m_Settings);
}

bool BuyStatusManager::IsUpgrade(const Item& item) const {
    return m_UpgradeInfo->IsUpgrade(item.Name());
}

bool BuyStatusManager::IsPurchaseForCoinsPossible(const Item& item) const {
    // Status matters for base cars only: an upgrade stays possible even when collected.
    return item.GetStatus() == Status::Idle || IsUpgrade(item);
}

bool BuyStatusManager::IsPurchaseForCoinsAvailable(const Item& item) const {
    // Upgrades share one job threshold from the settings and never reach the per-car unlock order
    // below.
    if (IsUpgrade(item)) {
        return BestJobOrder() >= m_Settings->UpgradeAvailableStartJobOrder;
    }
    return BestJobOrder() >= m_UnlockInfo->GetRequiredJobOrder(item.Name());
}

bool BuyStatusManager::IsPurchaseForTicketsPossible(const Item& item) const {
    return !IsUpgrade(item);
}

bool BuyStatusManager::IsCollectingForMiniGamePossible(const Item& item) const {
    return item.GetStatus() == Status::Idle && !IsUpgrade(item);
}

bool BuyStatusManager::IsCollectingForMiniGameAvailable(const Item& item) const {
    // Does not look at status or upgrades, so it can be true where the mini game is not possible.
    return BestJobOrder() >= m_UnlockInfo->GetRequiredJobOrder(item.Name());
}

bool BuyStatusManager::IsCollectingAvailable(const Item& item) const {
    // The ticket term makes this true for every base car; for an upgrade only the coin term can
    // hold.
    return (IsPurchaseForCoinsPossible(item) && IsPurchaseForCoinsAvailable(item)) ||
           IsPurchaseForTicketsPossible(item) ||
           (IsCollectingForMiniGamePossible(item) && IsCollectingForMiniGameAvailable(item));
}

bool BuyStatusManager::IsPurchasePossibleOnlyForTicketsAfterSold(const Item& item) const {
    return !IsUpgrade(item);
}

}  // namespace GameCollection
