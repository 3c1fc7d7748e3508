#pragma once

namespace RewardSystem {

// Whether the main tutorial counts as done for the features that wait for it (the bonus buttons
// among them). Implemented by the store, which stands above the rewards; while unbound nothing
// waits.
class IMainTutorialGuard {
public:
    virtual ~IMainTutorialGuard() = default;
    virtual bool IsCompleted() const = 0;
    // Sets the latch that holds the gate open whatever the tutorial's progress says.
    virtual void Reset(bool available) = 0;
};

}  // namespace RewardSystem
