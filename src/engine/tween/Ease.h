#pragma once

namespace engine::tween {

// How a tween's progress maps to its value: In eases start slowly, Out eases end slowly.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses unless told otherwise; sequences default to Linear.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress for t in [0, 1]: 0 at 0 and 1 at 1; Back and Elastic overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine::tween
