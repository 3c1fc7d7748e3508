#include "collections/transfer/UnlockProgress.h"

#include <utility>
#include <vector>

#include "values/Assert.h"

namespace GameCollection {

UnlockProgress::UnlockProgress(std::shared_ptr<const GameCore::NextJobDetector> jobs,
                               std::shared_ptr<const BuyStatusManager> buyStatus,
                               std::shared_ptr<const CarsUnlockInfo> unlockInfo,
                               std::shared_ptr<const CarsCollection> collection)
    : m_Jobs(std::move(jobs)),
      m_BuyStatus(std::move(buyStatus)),
      m_UnlockInfo(std::move(unlockInfo)),
      m_Collection(std::move(collection)) {
    DebugUtils::Assert::IsNotNull(m_Jobs);
    DebugUtils::Assert::IsNotNull(m_BuyStatus);
    DebugUtils::Assert::IsNotNull(m_UnlockInfo);
    DebugUtils::Assert::IsNotNull(m_Collection);
}

bool UnlockProgress::IsNotCollectedAndCouldBeWon(const Item& item) const {
    return !item.IsCollected() && m_BuyStatus->IsCollectingForMiniGameAvailable(item);
}

UnlockProgress::Items UnlockProgress::GetItems() const {
    const std::vector<ItemPtr> cars = m_Collection->Get2DCollection();
    const int current = m_Jobs->GetCurrentJobOrder();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (IsNotCollectedAndCouldBeWon(*cars[i]) ||
            m_UnlockInfo->GetRequiredJobOrder(cars[i]->Name()) >= current) {
            return {i > 0 ? cars[i - 1] : nullptr, cars[i], i + 1 < cars.size() ? cars[i + 1] : nullptr,
                    static_cast<int>(i)};
        }
    }
    return {};
}

UnlockProgress::Progress UnlockProgress::Get() const {
    const Items items = GetItems();
    Progress progress{0, 0, items.Index};
    if (items.Current == nullptr) {
        return progress;
    }
    const int order = m_UnlockInfo->GetRequiredJobOrder(items.Current->Name());
    if (order < 0) {
        return progress;
    }
    const int current = m_Jobs->GetCurrentJobOrder();
    if (items.Previous != nullptr) {
        const int previous = m_UnlockInfo->GetRequiredJobOrder(items.Previous->Name());
        progress.Value = current - previous;
        progress.Total = order - previous;
    } else {
        progress.Value = current + 1;
        progress.Total = order + 1;
    }
    return progress;
}

int UnlockProgress::GetItemIndex(const Item& item) const {
    const std::vector<ItemPtr> cars = m_Collection->Get2DCollection();
    for (std::size_t i = 0; i < cars.size(); ++i) {
        if (cars[i]->Name() == item.Name()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace GameCollection
