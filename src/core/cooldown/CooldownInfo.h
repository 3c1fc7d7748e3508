#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/InventoryLibrary.h"

namespace ItemsCooldown {

// Which items go through the cooldown: the inventory items of the listed categories.
class CooldownInfo {
public:
    CooldownInfo(std::vector<std::string> categories,
                 std::shared_ptr<const CoreItems::InventoryLibrary> library);

    // Exact text.
    bool HasCooldownForCategory(std::string_view category) const;
    // False for jobs, courses and unknown names.
    bool HasCooldownForItem(std::string_view itemName) const;

private:
    std::set<std::string, std::less<>> m_Categories;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
};

}  // namespace ItemsCooldown
