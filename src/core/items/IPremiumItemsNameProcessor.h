#pragma once

#include <string_view>

namespace GameCore {

// Grants an item (a reward or a store item): it costs nothing.
class IPremiumItemsNameProcessor {
public:
    virtual ~IPremiumItemsNameProcessor() = default;
    virtual void Activate(std::string_view itemName) = 0;
};

}  // namespace GameCore
