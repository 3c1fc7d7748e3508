#pragma once

#include <string>
#include <string_view>

namespace BestItemsView {

class IItemsLibrary {
public:
    virtual ~IItemsLibrary() = default;
    virtual std::string GetCategory(std::string_view itemName) const = 0;
    // Above 0 when the first is better, below 0 when the second is, 0 when equal.
    virtual int Compare(std::string_view itemName0, std::string_view itemName1) const = 0;
};

}  // namespace BestItemsView
