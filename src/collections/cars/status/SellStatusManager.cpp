/*
 * Answers two questions that bear on selling: whether a car has no sell cost, and whether the game
 * is in hard mode. Both are looked up in shared objects on each call, so later changes there show
 * at once.
 */
#include "collections/cars/status/SellStatusManager.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

SellStatusManager::SellStatusManager(std::shared_ptr<const CarsCollection> collection,
                                     std::shared_ptr<const ProjectUtils::GameState> gameState,
                                     bool collectionCanBeSold)
    : m_Collection(std::move(collection)),
      m_GameState(std::move(gameState)),
      m_CollectionCanBeSold(collectionCanBeSold) {
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_GameState);
}

bool SellStatusManager::IsFree(std::string_view name) const {
    const ItemPtr item = m_Collection->GetItem(name);
    // An unknown name counts as not free; the null test must come first.
    return item != nullptr && item->GetSellCost() == ProjectUtils::BigNumber::Zero;
}

bool SellStatusManager::InHardMode() const {
    return m_GameState->HardMode;
}

}  // namespace GameCollection
