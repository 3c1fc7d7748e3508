/*
 * Keeps three angles and a scale and turns them into a flat transform. The rotation and scale
 * setters all end in Apply, so the picture follows each tween step; the glow is separate and lives
 * in its image's alpha.
 */
#include "minigames/slots/flights/SlotRevardForAnimate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/RectTransform.h"

namespace SlotsView {

namespace {

// The share of a side still seen after a turn: 0 degrees gives 1, 60 gives 0.5, 90 gives about 0.
// The absolute value keeps a back side from mirroring the picture.
float Flattened(float degrees) {
    return std::abs(std::cos(degrees * std::numbers::pi_v<float> / 180.0f));
}

}  // namespace

void SlotRevardForAnimate::SetRotateX(float angle) {
    m_Rotation[0] = angle;
    Apply();
}

void SlotRevardForAnimate::SetRotateY(float angle) {
    m_Rotation[1] = angle;
    Apply();
}

void SlotRevardForAnimate::SetRotateZ(float angle) {
    m_Rotation[2] = angle;
    Apply();
}

void SlotRevardForAnimate::SetRotation(float x, float y, float z) {
    m_Rotation[0] = x;
    m_Rotation[1] = y;
    m_Rotation[2] = z;
    Apply();
}

void SlotRevardForAnimate::SetScale(float scale) {
    m_Scale = scale;
    Apply();
}

float SlotRevardForAnimate::GlowAlpha() const {
    return m_Glow ? static_cast<float>(m_Glow->GetColour().A) / 255.0f : 0.0f;
}

void SlotRevardForAnimate::SetGlowAlpha(float alpha) {
    if (m_Glow) {
        engine::Rgba colour = m_Glow->GetColour();
        // Clamped first, since a value outside 0 to 1 would not fit the byte.
        colour.A = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255.0f));
        m_Glow->SetColour(colour);
    }
}

void SlotRevardForAnimate::Apply() {
    engine::RectTransform& transform = GetRectTransform();
    transform.SetLocalRotation(m_Rotation[2]);
    transform.SetLocalScale({m_Scale * Flattened(m_Rotation[1]), m_Scale * Flattened(m_Rotation[0])});
}

}  // namespace SlotsView
