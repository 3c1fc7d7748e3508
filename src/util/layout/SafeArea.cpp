/*
 * Reports the whole screen as a rectangle from the origin, with no size when there is no screen.
 */
#include "util/layout/SafeArea.h"

#include "engine/Rect.h"
#include "engine/Vector2.h"

namespace GraphicUtils {

engine::Rect SafeArea::GetSafeAreaInPixels() const {
    engine::Vector2 size = m_Screen != nullptr ? m_Screen->GetScreenSizeInPixels() : engine::Vector2{};
    return {0.0f, 0.0f, size.X, size.Y};
}

}  // namespace GraphicUtils
