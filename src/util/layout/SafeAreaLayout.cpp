/*
 * Turns the safe area, given in screen pixels, into margins in canvas units and stretches the
 * target over its parent less those margins. Init stores both sources and applies once; Update
 * then recomputes the margins every frame, but writes to the target only when they differ from the
 * last ones applied.
 */
#include "util/layout/SafeAreaLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "util/layout/ISafeArea.h"
#include "util/layout/IScreen.h"

namespace GraphicUtils {

namespace {

float RoundHalfEven(float value) {
    // Under the default rounding mode halves go to the even neighbour: 12.5 gives 12 and 13.5
    // gives 14.
    return std::nearbyint(value);
}

}  // namespace

void SafeAreaLayout::Init(std::shared_ptr<const ISafeArea> safeArea, std::shared_ptr<const IScreen> screen) {
    m_SafeArea = std::move(safeArea);
    m_Screen = std::move(screen);
    ApplySafeArea(ComputeOffsets());
}

engine::Vector2 SafeAreaLayout::ScreenSize() const {
    return m_Screen != nullptr ? m_Screen->GetScreenSizeInPixels() : engine::Vector2{};
}

float SafeAreaLayout::GetPixelsToUnitsRatio() const {
    engine::Vector2 screen = ScreenSize();
    if (screen.X <= 0.0f || screen.Y <= 0.0f) {
        // A minimised window has no pixels: keep the margins at their least.
        return 0.0f;
    }
    // The larger ratio wins: a 1080 by 2400 screen gives max(1.1889, 1.0417) = 1.1889.
    return std::max(ReferenceResolution.X / screen.X, ReferenceResolution.Y / screen.Y);
}

SafeAreaLayout::Offsets SafeAreaLayout::ComputeOffsets() const {
    engine::Vector2 screen = ScreenSize();
    engine::Rect area = m_SafeArea != nullptr ? m_SafeArea->GetSafeAreaInPixels()
                                              : engine::Rect{0.0f, 0.0f, screen.X, screen.Y};
    float ratio = GetPixelsToUnitsRatio();
    Offsets offsets;
    offsets.left = std::max(RoundHalfEven(area.XMin() * ratio), m_minScreenOffset.X);
    offsets.right = std::max(RoundHalfEven((screen.X - area.XMax()) * ratio), m_minScreenOffset.X);
    // The distance from the top edge: a 2400 pixel screen with YMax 2300 gives 100 * 1.1889,
    // rounded to 119.
    offsets.top = std::max(RoundHalfEven((screen.Y - area.YMax()) * ratio), m_minScreenOffset.Y);
    offsets.bottom = std::max(RoundHalfEven(area.YMin() * ratio), m_minScreenOffset.Y);
    return offsets;
}

void SafeAreaLayout::Update(float) {
    if (m_Screen == nullptr) {
        return;  // not initialised yet
    }
    Offsets offsets = ComputeOffsets();
    if (!m_Applied || !(offsets == m_currentOffsets)) {
        ApplySafeArea(offsets);
    }
}

void SafeAreaLayout::ApplySafeArea(const Offsets& offsets) {
    m_currentOffsets = offsets;
    // Set even without a target, so GetCurrentOffsets still answers.
    m_Applied = true;
    if (m_target == nullptr) {
        return;
    }
    m_target->SetAnchorMin({0.0f, 0.0f});
    m_target->SetAnchorMax({1.0f, 1.0f});
    m_target->SetOffsetMin({offsets.left, offsets.bottom});
    // Measured from the upper-right anchor, so moving inwards is negative.
    m_target->SetOffsetMax({-offsets.right, -offsets.top});
}

}  // namespace GraphicUtils
