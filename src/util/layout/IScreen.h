#pragma once

#include "engine/Vector2.h"

namespace GraphicUtils {

// The size of the screen in pixels, as the window or device reports it.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual engine::Vector2 GetScreenSizeInPixels() const = 0;
};

}  // namespace GraphicUtils
