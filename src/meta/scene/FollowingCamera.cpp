/*
 * Registers a fixed-step listener on start and removes it on stop, with the running flag keeping a
 * second start from adding a second listener.
 */
#include "meta/scene/FollowingCamera.h"

#include <algorithm>

namespace Meta::UI {

void FollowingCamera::StartCamera() {
    if (m_IsRunning || !m_Steps) {
        return;
    }
    m_IsRunning = true;
    m_Listener = m_Steps->Add([this](float step) { Step(step); });
}

void FollowingCamera::StopCamera() {
    if (m_Steps && m_Listener != 0) {
        m_Steps->Remove(m_Listener);
    }
    m_Listener = 0;
    m_IsRunning = false;
}

void FollowingCamera::Step(float step) {
    m_ElapsedTime += step;
    if (!m_Target || !m_Camera) {
        return;
    }
    // With the default curve, 1.5 s of 3 gives 0.5 * 0.5 = 0.25, a quarter of what is left.
    const float share = std::clamp(m_MovingCurve(m_ElapsedTime / CurveSeconds), 0.0f, 1.0f);
    const engine::Vector2 from = m_Camera->GetPosition();
    const engine::Vector2 to = m_Target->GetAnchoredPosition() + m_CameraOffset;
    m_Camera->SetPosition(from + (to - from) * share);
}

}  // namespace Meta::UI
