/*
 * Binds one item name to an inventory, both fixed at construction, and lets callers read the name
 * back.
 */
#pragma once

#include <memory>
#include <string>

#include "core/items/Inventory.h"
#include "core/requirements/IRequirement.h"
#include "core/requirements/libraries/Item.h"

namespace ItemsRequirements {

// The item is held.
class ItemRequirement final : public IRequirement {
public:
    ItemRequirement(std::shared_ptr<const GameCore::Inventory> inventory, std::string item);
    bool IsFullFilled() const override;
    // The getter hides the namespace's Item struct inside this class.
    const std::string& Item() const { return m_Item; }

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Item;
};

}  // namespace ItemsRequirements
