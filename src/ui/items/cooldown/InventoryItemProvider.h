#pragma once

#include <memory>
#include <string_view>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "di/Deps.h"
#include "ui/items/model/InventoryItemsFactory.h"
#include "ui/items/model/Item.h"

namespace ItemsCooldownView {

// The cell model of the item that is cooling down, for the dialogs that show it.
class InventoryItemProvider {
public:
    using Inject = di::Deps<CoreItems::InventoryLibrary, CoreItems::EducationLibrary,
                            ItemsViewIntegration::InventoryItemsFactory>;
    InventoryItemProvider(std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
                          std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
                          std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory);

    // An inventory item with its category or a course ("Education"); null for any other name.
    ItemsView::ItemPtr GetItemByName(std::string_view name) const;

private:
    std::shared_ptr<const CoreItems::InventoryLibrary> m_InventoryLibrary;
    std::shared_ptr<const CoreItems::EducationLibrary> m_EducationLibrary;
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> m_Factory;
};

}  // namespace ItemsCooldownView
