#pragma once

#include "rewards/animation/AnimationName.h"

namespace RewardSystem {

// Told of every flight: its start, each icon that lands, and its end.
class IAnimationHandler {
public:
    virtual ~IAnimationHandler() = default;
    virtual void OnAnimationStarted(AnimationName animation) {}
    virtual void OnItemAnimationFinished(AnimationName animation) {}
    virtual void OnAnimationFinished(AnimationName animation) {}
};

}  // namespace RewardSystem
