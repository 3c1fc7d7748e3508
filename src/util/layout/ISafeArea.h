#pragma once

#include "engine/Rect.h"

namespace GraphicUtils {

// The part of the screen nothing covers (notch, rounded corners, system bars), in pixels from the
// lower-left corner.
class ISafeArea {
public:
    virtual ~ISafeArea() = default;
    virtual engine::Rect GetSafeAreaInPixels() const = 0;
};

}  // namespace GraphicUtils
