#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "collections/welfare/catalogue/Item.h"
#include "values/ItemsLibrary.h"

namespace WelfareItems {

// The catalogue: services by name, and by category in table order. A later row of the same name
// replaces the earlier one by name, and both stay in their category's list.
class Library {
public:
    explicit Library(const std::vector<ItemPtr>& items);

    bool HasItem(std::string_view name) const { return m_Items.HasItem(name); }
    ItemPtr GetItem(std::string_view name) const { return m_Items.GetItem(name); }
    const std::vector<ItemPtr>& GetItems(std::string_view category) const {
        return m_Items.GetItems(category);
    }
    std::vector<ItemPtr> GetItems(std::string_view category, std::string_view section) const;
    const std::vector<std::string>& GetCategories() const { return m_Items.GetAllSecondaryKeys(); }
    const std::vector<ItemPtr>& GetAllItems() const { return m_AllItems; }

    auto begin() const { return m_AllItems.begin(); }
    auto end() const { return m_AllItems.end(); }

private:
    ProjectUtils::ItemsLibrary<ItemPtr, std::string, std::string> m_Items;
    std::vector<ItemPtr> m_AllItems;
};

}  // namespace WelfareItems
