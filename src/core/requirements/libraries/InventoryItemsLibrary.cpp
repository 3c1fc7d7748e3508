/*
 * Finds an inventory record by name and copies it into an Item. Unlike the course and job
 * libraries, it takes the category and both payments from the record.
 */
#include "core/requirements/libraries/InventoryItemsLibrary.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/requirements/libraries/Item.h"
#include "values/Assert.h"

namespace ItemsRequirements {

using DebugUtils::Assert;

InventoryItemsLibrary::InventoryItemsLibrary(std::shared_ptr<const CoreItems::InventoryLibrary> library)
    : m_Library(std::move(library)) {
    Assert::IsNotNull(m_Library);
}

std::optional<Item> InventoryItemsLibrary::GetItem(std::string_view name) const {
    const CoreItems::InventoryItemPtr item = m_Library != nullptr ? m_Library->GetItem(name) : nullptr;
    // A null record and a null library give the same empty answer.
    if (item == nullptr) {
        return std::nullopt;
    }
    return Item::Make(item->Name, item->Category, item->OneTimePayment, item->PaymentPerMonth,
                    item->Requirements);
}

}  // namespace ItemsRequirements
