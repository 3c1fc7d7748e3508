#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine::tween::detail {

// A single value moved from a start value captured when it starts.
class ValueCore final : public TweenCore {
public:
    float Duration = 0.0f;
    std::function<void()> Capture;           // reads the start value
    std::function<void(float eased)> Write;  // writes the value at the eased progress

    float LoopDuration() const override { return Duration; }
    void Rewind() override;

protected:
    void Startup() override;
    void Apply(int loop, float position) override;
};

}  // namespace engine::tween::detail
