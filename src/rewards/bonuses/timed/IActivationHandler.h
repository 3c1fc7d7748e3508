#pragma once

namespace TimedBonusSystem {

// Told after each collection of the timed bonus.
class IActivationHandler {
public:
    virtual ~IActivationHandler() = default;
    virtual void OnActivated() = 0;
};

}  // namespace TimedBonusSystem
