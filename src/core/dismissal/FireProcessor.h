#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/dismissal/IFireProcessor.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"

namespace GameCore {

// Drops every held item of the given categories through the processor, in inventory order.
// An item whose drop throws ends the dismissal there; the items before it stay dropped.
class FireProcessor final : public IFireProcessor {
public:
    FireProcessor(std::shared_ptr<const Inventory> inventory, const std::vector<std::string>& categories,
                  std::shared_ptr<IItemsProcessor> itemsProcessor);

    void Fire() override;

private:
    std::shared_ptr<const Inventory> m_Inventory;
    std::set<std::string, std::less<>> m_Categories;
    std::shared_ptr<IItemsProcessor> m_ItemsProcessor;
};

}  // namespace GameCore
