#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "store/catalogue/Item.h"

namespace StoreItems {

// The catalogue by name and by section, in table order. Two rows of one name both stay in their
// section and in the enumeration; a lookup by name gives the later one.
class Library {
public:
    explicit Library(std::vector<ItemPtr> items);

    // Null when unknown.
    ItemPtr GetItem(std::string_view name) const;
    bool HasItem(std::string_view name) const { return GetItem(name) != nullptr; }
    // Empty for an unknown section.
    const std::vector<ItemPtr>& GetItems(std::string_view section) const;
    const std::vector<std::string>& GetCategories() const { return m_Categories; }

    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    std::size_t Count() const { return m_Items.size(); }

private:
    std::vector<ItemPtr> m_Items;
    std::unordered_map<std::string, ItemPtr> m_ByName;
    std::unordered_map<std::string, std::vector<ItemPtr>> m_BySection;
    std::vector<std::string> m_Categories;
};

}  // namespace StoreItems
