/*
 * Turns an item name into a cell model by asking the inventory library first and the education
 * library second. The factory builds both kinds, and both are marked as free.
 */
#include "ui/items/cooldown/InventoryItemProvider.h"

#include <string>
#include <utility>

#include "core/items/ItemsCategory.h"
#include "ui/items/model/Payment.h"
#include "values/Assert.h"

namespace ItemsCooldownView {

InventoryItemProvider::InventoryItemProvider(
    std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
    std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory)
    : m_InventoryLibrary(std::move(inventoryLibrary)),
      m_EducationLibrary(std::move(educationLibrary)),
      m_Factory(std::move(factory)) {
    // The members are checked, not the parameters, which have been moved from by now.
    DebugUtils::Assert::IsNotNull(m_InventoryLibrary);
    DebugUtils::Assert::IsNotNull(m_EducationLibrary);
    DebugUtils::Assert::IsNotNull(m_Factory);
}

ItemsView::ItemPtr InventoryItemProvider::GetItemByName(std::string_view name) const {
    // An inventory item brings its own category, and wins if a course has the same name.
    if (auto item = m_InventoryLibrary->GetItem(name)) {
        return m_Factory->Create(std::string(name), item->Category, ItemsView::Payment::Free);
    }
    // The library is only asked whether the course exists; its category is the fixed one.
    if (m_EducationLibrary->HasItem(name)) {
        return m_Factory->Create(std::string(name), std::string(ItemsDefinition::ItemsCategory::Education),
                                 ItemsView::Payment::Free);
    }
    return nullptr;
}

}  // namespace ItemsCooldownView
