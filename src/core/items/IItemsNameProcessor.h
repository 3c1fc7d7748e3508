#pragma once

#include <string_view>

namespace GameCore {

// Takes or drops an item by name; unknown names do nothing.
class IItemsNameProcessor {
public:
    virtual ~IItemsNameProcessor() = default;
    virtual void Activate(std::string_view itemName) = 0;
    virtual void Deactivate(std::string_view itemName) = 0;
};

}  // namespace GameCore
