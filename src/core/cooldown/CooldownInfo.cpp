/*
 * Answers whether an item has a cooldown, judging by its category alone. An item name is first
 * resolved through the inventory library, then its category is looked up in the set given at
 * construction.
 */
#include "core/cooldown/CooldownInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/catalogue/InventoryItem.h"
#include "core/catalogue/InventoryLibrary.h"
#include "values/Assert.h"

namespace ItemsCooldown {

CooldownInfo::CooldownInfo(std::vector<std::string> categories,
                           std::shared_ptr<const CoreItems::InventoryLibrary> library)
    : m_Categories(categories.begin(), categories.end()), m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
}

bool CooldownInfo::HasCooldownForCategory(std::string_view category) const {
    return m_Categories.find(category) != m_Categories.end();
}

bool CooldownInfo::HasCooldownForItem(std::string_view itemName) const {
    if (m_Library == nullptr) {
        return false;
    }
    const CoreItems::InventoryItemPtr item = m_Library->GetItem(itemName);
    // A name the inventory does not know, such as a job's, simply has no cooldown.
    return item != nullptr && HasCooldownForCategory(item->Category);
}

}  // namespace ItemsCooldown
