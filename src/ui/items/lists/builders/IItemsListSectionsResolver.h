#pragma once

#include <string_view>

namespace ItemsListView {

// Which section of a screen with a section menu holds an item.
class IItemsListSectionsResolver {
public:
    static constexpr int NotFound = -1;
    virtual ~IItemsListSectionsResolver() = default;
    virtual int GetSectionIndex(std::string_view category, std::string_view itemName) const = 0;
};

}  // namespace ItemsListView
