#pragma once

namespace Tutorial {

// A marker's attention animation, which the idle hints start on the control they point at.
class IMarkerAnimation {
public:
    virtual ~IMarkerAnimation() = default;
    virtual void RunAnimation() = 0;
    virtual void StopAnimation() = 0;
};

}  // namespace Tutorial
