#pragma once

#include <memory>

#include "collections/cars/catalogue/Item.h"
#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/model/CarsUpgradeInfo.h"
#include "collections/cars/status/BuyStatusSettings.h"
#include "core/best/BestJobInfo.h"
#include "di/Deps.h"

namespace GameCollection {

// Which ways to get a car are offered at all ("Possible") and which are open now ("Available"),
// by its status and the best job of this life. A base car can always be bought for tickets.
class BuyStatusManager {
public:
    using Inject = di::Deps<GameCore::BestJobInfo, CarsUnlockInfo, CarsUpgradeInfo, BuyStatusSettings>;

    BuyStatusManager(std::shared_ptr<const GameCore::BestJobInfo> bestJob,
                     std::shared_ptr<const CarsUnlockInfo> unlockInfo,
                     std::shared_ptr<const CarsUpgradeInfo> upgradeInfo,
                     std::shared_ptr<const BuyStatusSettings> settings);

    bool IsPurchaseForCoinsPossible(const Item& item) const;
    bool IsPurchaseForCoinsAvailable(const Item& item) const;
    bool IsPurchaseForTicketsPossible(const Item& item) const;
    bool IsPurchaseForTicketsAvailable(const Item&) const { return true; }
    bool IsCollectingForMiniGamePossible(const Item& item) const;
    bool IsCollectingForMiniGameAvailable(const Item& item) const;
    bool IsCollectingAvailable(const Item& item) const;
    // A sold base car comes back only for tickets.
    bool IsPurchasePossibleOnlyForTicketsAfterSold(const Item& item) const;

private:
    bool IsUpgrade(const Item& item) const;
    int BestJobOrder() const { return m_BestJob->BestJobInCurrentGameOrder(); }

    std::shared_ptr<const GameCore::BestJobInfo> m_BestJob;
    std::shared_ptr<const CarsUnlockInfo> m_UnlockInfo;
    std::shared_ptr<const CarsUpgradeInfo> m_UpgradeInfo;
    std::shared_ptr<const BuyStatusSettings> m_Settings;
};

}  // namespace GameCollection
