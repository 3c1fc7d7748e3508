/*
 * Declares the resolver that maps an item to its section, using the job library for jobs and the
 * inventory library for tabbed categories.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "di/Deps.h"
#include "ui/items/lists/builders/IItemsListSectionsResolver.h"

namespace ItemsListView {

class ItemsListSectionsResolver final : public IItemsListSectionsResolver {
public:
    using Inject = di::Deps<CoreItems::JobLibrary, CoreItems::InventoryLibrary>;
    // Either library may be null; lookups that need it then report NotFound. The parameters follow
    // the order of the types in Inject.
    ItemsListSectionsResolver(std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                              std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary);
    int GetSectionIndex(std::string_view category, std::string_view itemName) const override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_InventoryLibrary;
};

}  // namespace ItemsListView
