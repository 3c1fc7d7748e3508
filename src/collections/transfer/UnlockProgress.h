#pragma once

#include <memory>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsUnlockInfo.h"
#include "collections/cars/status/BuyStatusManager.h"
#include "core/queries/NextJobDetector.h"
#include "di/Deps.h"

namespace GameCollection {

// How far the career has come towards the next base car that opens.
class UnlockProgress {
public:
    struct Items {
        ItemPtr Previous;
        ItemPtr Current;
        ItemPtr Next;
        int Index = 0;
    };
    struct Progress {
        int Value = 0;
        // 0: the bar is full and its label hidden.
        int Total = 0;
        int Index = 0;
    };

    using Inject = di::Deps<GameCore::NextJobDetector, BuyStatusManager, CarsUnlockInfo, CarsCollection>;
    UnlockProgress(std::shared_ptr<const GameCore::NextJobDetector> jobs,
                   std::shared_ptr<const BuyStatusManager> buyStatus,
                   std::shared_ptr<const CarsUnlockInfo> unlockInfo,
                   std::shared_ptr<const CarsCollection> collection);

    // The first base car still to win, or not yet opened by the career, with its neighbours.
    Items GetItems() const;
    Progress Get() const;
    bool IsNotCollectedAndCouldBeWon(const Item& item) const;
    // -1 for a car that is not a base car.
    int GetItemIndex(const Item& item) const;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_Jobs;
    std::shared_ptr<const BuyStatusManager> m_BuyStatus;
    std::shared_ptr<const CarsUnlockInfo> m_UnlockInfo;
    std::shared_ptr<const CarsCollection> m_Collection;
};

}  // namespace GameCollection
