#pragma once

#include <functional>

#include "engine/FixedStep.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/ViewCamera.h"

namespace Meta::UI {

// Takes the view after a target: each physics step the camera covers a share of the remaining way
// that grows along the moving curve.
class FollowingCamera final : public engine::Behaviour {
public:
    static constexpr float CurveSeconds = 3.0f;

    engine::RectTransform* m_Target = nullptr;
    engine::ViewCamera* m_Camera = nullptr;
    engine::FixedStep* m_Steps = nullptr;
    engine::Vector2 m_CameraOffset{};
    // Normalised time to a share 0..1.
    std::function<float(float)> m_MovingCurve = [](float t) { return t * t; };

    void StartCamera();
    void StopCamera();
    bool IsRunning() const { return m_IsRunning; }
    float ElapsedTime() const { return m_ElapsedTime; }

private:
    void Step(float step);

    bool m_IsRunning = false;
    float m_ElapsedTime = 0.0f;
    engine::FixedStep::ListenerId m_Listener = 0;
};

}  // namespace Meta::UI
