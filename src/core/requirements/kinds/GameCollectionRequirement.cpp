/*
 * Asks a cars collection whether the car at a fixed index is collected.
 */
#include "core/requirements/kinds/GameCollectionRequirement.h"

#include <memory>
#include <utility>

#include "core/requirements/ICarsCollection.h"

namespace ItemsRequirements {

GameCollectionRequirement::GameCollectionRequirement(
    std::shared_ptr<const GameCollection::ICarsCollection> collection, unsigned index)
    : m_Collection(std::move(collection)), m_Index(index) {}

bool GameCollectionRequirement::IsFullFilled() const {
    // Null is ruled out first, then the range: with 10 cars, index 9 is asked and index 10 is
    // unmet.
    return m_Collection != nullptr && m_Index < m_Collection->TotalItemsCount() &&
           m_Collection->IsCollected(m_Index);
}

}  // namespace ItemsRequirements
