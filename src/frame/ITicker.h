#pragma once

namespace ProjectUtils {

// Frame time for objects that are not components.
class ITicker {
public:
    virtual ~ITicker() = default;
    virtual void Tick(float dt) = 0;
};

}  // namespace ProjectUtils
