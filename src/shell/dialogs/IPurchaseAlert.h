#pragma once

#include <string_view>

namespace GameView {

// Whether buying the named item should first ask the player, because it would bring the balance low.
class IPurchaseAlert {
public:
    virtual ~IPurchaseAlert() = default;
    virtual bool IsActive(std::string_view itemName) const = 0;
};

}  // namespace GameView
