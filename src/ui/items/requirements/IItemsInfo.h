/*
 * Interface through which requirement code asks about catalogue items by name, category or level;
 * a lookup with no result gives an empty string.
 */
#pragma once

#include <string>
#include <string_view>

namespace RequirementsView {

class IItemsInfo {
public:
    virtual ~IItemsInfo() = default;
    // "" for level 0.
    virtual std::string GetBestItem(std::string_view category, std::uint32_t level) const = 0;
    // "" for an unknown item.
    virtual std::string GetCategory(std::string_view itemName) const = 0;
    virtual bool IsItemExist(std::string_view itemName) const = 0;
};

}  // namespace RequirementsView
