#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/items/Inventory.h"
#include "core/requirements/IRequirement.h"

namespace ItemsRequirements {

// The highest held item of the category reaches the level. The answer is kept until the
// inventory changes: screens ask it on every update, and a walk of the items costs more than
// the rest of the requirement.
class InventoryRequirement final : public IRequirement {
public:
    InventoryRequirement(std::shared_ptr<const GameCore::Inventory> inventory, std::string category,
                         std::uint32_t level);
    bool IsFullFilled() const override;
    const std::string& Category() const { return m_Category; }
    std::uint32_t Level() const { return m_Level; }

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Category;
    std::uint32_t m_Level;
    mutable std::optional<std::uint64_t> m_SeenRevision;
    mutable bool m_Fulfilled = false;
};

}  // namespace ItemsRequirements
