/*
 * Looks a name up in the shared library and wraps the record in a new item, handing every item the
 * same refund multiplier.
 */
#include "core/items/InventoryItemsFactory.h"

#include <memory>
#include <string_view>
#include <utility>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/items/IItem.h"
#include "core/items/InventoryItem.h"
#include "values/Assert.h"

namespace GameCore {

InventoryItemsFactory::InventoryItemsFactory(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                             double refoundMultiplier)
    : m_Library(std::move(library)), m_RefoundMultiplier(refoundMultiplier) {
    DebugUtils::Assert::IsNotNull(m_Library.get());
    // A negative multiplier would make the refund negative, and NaN fails this comparison too; 0
    // is allowed.
    DebugUtils::Assert::IsTrue(refoundMultiplier >= 0);
}

ItemPtr InventoryItemsFactory::Create(std::string_view name) const {
    CoreItems::InventoryItemPtr record = m_Library->GetItem(name);
    // An unknown name gives null, which callers must expect.
    return record ? std::make_shared<InventoryItem>(std::move(record), m_RefoundMultiplier) : nullptr;
}

}  // namespace GameCore
