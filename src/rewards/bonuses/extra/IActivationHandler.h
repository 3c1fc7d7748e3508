#pragma once

namespace ExtraBonusSystem {

// Told after each collection of the extra bonus.
class IActivationHandler {
public:
    virtual ~IActivationHandler() = default;
    virtual void OnActivated() = 0;
};

}  // namespace ExtraBonusSystem
