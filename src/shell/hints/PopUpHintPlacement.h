#pragma once

#include "core/speedup/PopUpHintLocation.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace GameView {

// Where a hint sits beside its source and how its text hugs it, in the hints area's own
// coordinates (origin at its lower-left corner).
struct PopUpHintPlacement {
    static constexpr float Offset = 50.0f;

    // A rectangle by its four edges.
    static engine::Rect FromEdges(float left, float bottom, float right, float top);
    static engine::Rect Constraints(engine::Vector2 area);
    static engine::Vector2 MinSize(engine::Vector2 area);
    static engine::Rect Extended(engine::Vector2 area, const engine::Rect& source);
    static engine::Rect ForSource(engine::Vector2 area, const engine::Rect& source,
                                  PopUpHintLocation location);
};

}  // namespace GameView
