#pragma once

namespace FinaleScene {

// Whether the finale's film still has to be seen.
class IAnimationInfo {
public:
    virtual ~IAnimationInfo() = default;
    // True until the film has been seen to its end once.
    virtual bool ShouldPlayAnimation() const = 0;
    virtual void OnAnimationCompleted() = 0;
};

}  // namespace FinaleScene
