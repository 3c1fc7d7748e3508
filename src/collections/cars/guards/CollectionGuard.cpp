/*
 * Answers whether the collection screens are open or shown by combining the cars' statuses, the
 * optional houses and yacht collection, the show guards and one stored flag for the houses.
 * Everything but that flag is worked out anew at each call, so a change of status counts at once.
 */
#include "collections/cars/guards/CollectionGuard.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

CollectionGuard::CollectionGuard(std::shared_ptr<const CarsCollection> collection,
                                 std::shared_ptr<const BuyStatusManager> buyStatus,
                                 di::Optional<ISimpleCollection> simpleCollection,
                                 std::vector<std::shared_ptr<IShowGuard>> showGuards)
    : m_Collection(std::move(collection)),
      m_BuyStatus(std::move(buyStatus)),
      m_SimpleCollection(std::move(simpleCollection)),
      m_ShowGuards(std::move(showGuards)) {
    // The other two may be missing: no simple collection means nothing of it is collected, and no
    // show guards leaves that answer to decide.
    DebugUtils::Assert::IsNotNull(m_Collection);
    DebugUtils::Assert::IsNotNull(m_BuyStatus);
}

bool CollectionGuard::IsAnyCollected(SimpleItemCategory category) const {
    return m_SimpleCollection && m_SimpleCollection->IsAnyCollected(category);
}

bool CollectionGuard::IsCarsCollectionUnlocked() const {
    // Null when the table is empty; the cars then stay closed.
    const ItemPtr first = m_Collection->GetItem(std::size_t{0});
    return (first != nullptr && m_BuyStatus->IsCollectingAvailable(*first)) ||
           m_Collection->HasCollectedOrSoldItems();
}

bool CollectionGuard::IsSimpleCollectionUnlocked(SimpleItemCategory category) const {
    // The stored flag opens the houses alone; the yacht opens only by being collected.
    if (category == SimpleItemCategory::House && m_HousesCollectionUnlocked) {
        return true;
    }
    return IsAnyCollected(category);
}

bool CollectionGuard::IsAnyCollectionUnlocked() const {
    return IsCarsCollectionUnlocked() || IsAnyCollected(SimpleItemCategory::Yacht) ||
           IsSimpleCollectionUnlocked(SimpleItemCategory::House);
}

bool CollectionGuard::IsSimpleCollectionShouldBeShown(SimpleItemCategory category) const {
    // One guard's yes is enough. The houses' unlock flag plays no part here.
    for (const auto& guard : m_ShowGuards) {
        if (guard->IsShouldBeShown(category)) {
            return true;
        }
    }
    return IsAnyCollected(category);
}

void CollectionGuard::SetShowPossibility(SimpleItemCategory category, bool canBeShown) {
    // Every guard is told, unlike the query above, which stops at the first yes.
    for (const auto& guard : m_ShowGuards) {
        guard->SetShowPossibility(category, canBeShown);
    }
}

}  // namespace GameCollection
