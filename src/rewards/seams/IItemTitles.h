#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace RewardSystem {

// Item titles as reward texts print them (the items glossary). Bound by the item screens; while
// unbound an item reward prints its name.
class IItemTitles {
public:
    virtual ~IItemTitles() = default;
    // None when the item has no title.
    virtual std::optional<std::string> GetTitle(std::string_view itemName) const = 0;
};

}  // namespace RewardSystem
