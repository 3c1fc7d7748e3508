/*
 * Places the object afresh from origin, camera position and shake offset each time, so shake
 * offsets never add up.
 */
#include "engine/ViewCamera.h"

#include "engine/RectTransform.h"

namespace engine {

// SetPosition and Shake may call this before the engine does; the flag stops a second read from
// taking an already moved position as the origin.
void ViewCamera::Awake() {
    if (!m_HasOrigin) {
        m_Origin = GetRectTransform().GetAnchoredPosition();
        m_HasOrigin = true;
    }
}

void ViewCamera::SetPosition(Vector2 position) {
    Awake();
    m_Position = position;
    Apply();
}

void ViewCamera::Shake(float strength, float duration) {
    Awake();
    m_ShakeStrength = strength;
    m_ShakeDuration = duration;
    m_ShakeLeft = duration;
}

void ViewCamera::StopShake() {
    m_ShakeLeft = 0.0f;
    m_ShakeOffset = {};
    Apply();
}

float ViewCamera::NextRandom() {
    // xorshift: the same shake on every run.
    m_Seed ^= m_Seed << 13;
    m_Seed ^= m_Seed >> 17;
    m_Seed ^= m_Seed << 5;
    // The remainder runs from 0 to 20000, giving -1 to 1 in steps of 0.0001.
    return static_cast<float>(m_Seed % 20001u) / 10000.0f - 1.0f;
}

void ViewCamera::Update(float deltaTime) {
    if (m_ShakeLeft <= 0.0f) {
        return;
    }
    m_ShakeLeft -= deltaTime;
    if (m_ShakeLeft <= 0.0f) {
        StopShake();
        return;
    }
    const float fade = m_ShakeDuration > 0.0f ? m_ShakeLeft / m_ShakeDuration : 0.0f;
    // Halfway through a shake of strength 2 with unit size 10, reach is 10 points.
    const float reach = m_ShakeStrength * m_UnitSize * fade;
    m_ShakeOffset = {NextRandom() * reach, NextRandom() * reach};
    Apply();
}

void ViewCamera::Apply() {
    GetRectTransform().SetAnchoredPosition(m_Origin - m_Position + m_ShakeOffset);
}

}  // namespace engine
