#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/dismissal/DependencySet.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"

namespace GameCore {

// Which held items may be sold: never the last or the single best of a category, and never the
// one item that keeps a held job's need in the category met.
class SellItemsStateResolver {
public:
    using Inject = di::Deps<DependencySet, Inventory>;

    SellItemsStateResolver(std::shared_ptr<const DependencySet> dependencies,
                           std::shared_ptr<const Inventory> inventory);

    // Held, with a one-time price above 0, and another held item of the category at least as high.
    bool CouldBeSold(std::string_view itemName) const;
    // The held items of the category with a one-time price, in inventory order, without the only
    // one that meets the level the current job needs there.
    std::vector<InventoryItemPtr> GetItemsForSelling(std::string_view category) const;

private:
    std::shared_ptr<const DependencySet> m_Dependencies;
    std::shared_ptr<const Inventory> m_Inventory;
};

}  // namespace GameCore
