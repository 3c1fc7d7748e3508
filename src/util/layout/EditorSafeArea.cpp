/*
 * Reserves equal margins at top and bottom on screens at least as narrow as the phone, and
 * otherwise returns the whole screen.
 */
#include "util/layout/EditorSafeArea.h"

#include <cmath>

#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace GraphicUtils {

engine::Rect EditorSafeArea::GetSafeAreaInPixels() const {
    engine::Vector2 size = m_Screen != nullptr ? m_Screen->GetScreenSizeInPixels() : engine::Vector2{};
    if (size.Y > 0.0f && size.X / size.Y <= IPhoneXScreenRatio) {
        // Half to even, as the layout rounds its offsets.
        float margin = std::nearbyint(size.Y / IPhoneXScreenHeight * IPhoneXSafeAreaOffset);
        // For 1000 by 2500 the margin is 134.99, rounded to 135, leaving a height of 2230.
        return {0.0f, margin, size.X, size.Y - 2.0f * margin};
    }
    return {0.0f, 0.0f, size.X, size.Y};
}

}  // namespace GraphicUtils
