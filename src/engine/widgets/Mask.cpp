/*
 * Takes the smallest and largest coordinates over the corners, so a rotated object yields the
 * upright box around it, larger than the object itself.
 */
#include "engine/widgets/Mask.h"

#include <algorithm>

namespace engine::widgets {

Rect WorldRect(const RectTransform& transform) {
    auto corners = transform.GetWorldCorners();
    float minX = corners[0].X, maxX = corners[0].X, minY = corners[0].Y, maxY = corners[0].Y;
    for (const Vector2& c : corners) {
        minX = std::min(minX, c.X);
        maxX = std::max(maxX, c.X);
        minY = std::min(minY, c.Y);
        maxY = std::max(maxY, c.Y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine::widgets
