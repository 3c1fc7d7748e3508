#pragma once

#include <string>

namespace Tutorial {

// The item the tutorial is asking the player to take; implemented by the tutorial. While nothing
// is bound no item is the tutorial's.
class IItemsTutorialController {
public:
    virtual ~IItemsTutorialController() = default;
    // Empty while the tutorial points at no item.
    virtual std::string ItemName() const = 0;
};

}  // namespace Tutorial
