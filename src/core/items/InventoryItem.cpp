/*
 * Builds a live item from a shared catalogue record and a refund multiplier, checking that the
 * record is there.
 */
#include "core/items/InventoryItem.h"

#include <utility>

#include "core/catalogue/InventoryItem.h"
#include "values/Assert.h"

namespace GameCore {

InventoryItem::InventoryItem(CoreItems::InventoryItemPtr item, double refoundMultiplier)
    : m_Item(std::move(item)), m_RefoundMultiplier(refoundMultiplier) {
    DebugUtils::Assert::IsNotNull(m_Item.get());
}

}  // namespace GameCore
