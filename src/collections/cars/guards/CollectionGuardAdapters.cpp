/*
 * Constructors of the two adapters that offer the collection guard under tags; both require a
 * guard.
 */
#include "collections/cars/guards/CollectionGuardAdapters.h"

#include <utility>

#include "values/Assert.h"

namespace GameCollection {

CollectionGuardAdapter::CollectionGuardAdapter(std::shared_ptr<const CollectionGuard> guard)
    : m_Guard(std::move(guard)) {
    DebugUtils::Assert::IsNotNull(m_Guard);
}

// The tag is fixed here: House gets HouseTag, and any other category gets YachtTag.
SimpleCollectionGuardAdapter::SimpleCollectionGuardAdapter(std::shared_ptr<const CollectionGuard> guard,
                                                           SimpleItemCategory category)
    : m_Guard(std::move(guard)),
      m_Category(category),
      m_Tag(category == SimpleItemCategory::House ? HouseTag : YachtTag) {
    DebugUtils::Assert::IsNotNull(m_Guard);
}

}  // namespace GameCollection
