#pragma once

#include <string_view>

namespace Meta {

// The player collects an item's star.
class IItemsStarUserAction {
public:
    virtual ~IItemsStarUserAction() = default;
    // Grants the item's stars once and posts an update.
    virtual void Activate(std::string_view itemName) = 0;
};

}  // namespace Meta
