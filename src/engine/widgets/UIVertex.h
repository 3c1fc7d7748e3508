#pragma once

#include "engine/Vector2.h"
#include "engine/resources/Rgba.h"

namespace engine::widgets {

// One corner of a graphic's triangles: canvas position, colour and texture coordinate.
struct UIVertex {
    Vector2 Position;
    Rgba Colour;
    Vector2 Uv;

    friend bool operator==(const UIVertex&, const UIVertex&) = default;
};

}  // namespace engine::widgets
