#include "engine/widgets/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::widgets {

Rgba Multiply(Rgba a, Rgba b) {
    auto mul = [](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>((static_cast<int>(x) * static_cast<int>(y) + 127) / 255);
    };
    return {mul(a.R, b.R), mul(a.G, b.G), mul(a.B, b.B), mul(a.A, b.A)};
}

void Image::SetFillAmount(float amount) {
    m_FillAmount = std::isfinite(amount) ? std::clamp(amount, 0.0f, 1.0f) : 0.0f;
}

Rect Image::FilledRect(const Rect& rect) const {
    if (m_Type != ImageType::Filled) {
        return rect;
    }
    Rect result = rect;
    if (m_FillMethod == FillMethod::Horizontal) {
        result.Width = rect.Width * m_FillAmount;
        if (m_FillOrigin == FillOrigin::End) {
            result.X = rect.XMax() - result.Width;
        }
    } else {
        result.Height = rect.Height * m_FillAmount;
        if (m_FillOrigin == FillOrigin::End) {
            result.Y = rect.YMax() - result.Height;
        }
    }
    return result;
}

}  // namespace engine::widgets
