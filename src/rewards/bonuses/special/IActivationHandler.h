#pragma once

namespace SpecialBonusSystem {

// Told after each collection of the special bonus.
class IActivationHandler {
public:
    virtual ~IActivationHandler() = default;
    virtual void OnActivated() = 0;
};

}  // namespace SpecialBonusSystem
