#pragma once

#include "engine/animator/Animator.h"
#include "meta/scene/MastBuildAnimation.h"

namespace Meta::UI {

// A part that plays "Build" together with its mast animation.
struct AnimatedPartInfo {
    MastBuildAnimation MastAnimation = MastBuildAnimation::None;
    engine::Animator* AnimatedPart = nullptr;
};

}  // namespace Meta::UI
