#pragma once

#include "engine/FixedStep.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"
#include "engine/ViewCamera.h"
#include "engine/animator/Animator.h"

namespace Meta::Animation {

// The rocket's climb once the mast has let it go: flames, a shaking view, and from the top of its
// way back to the first target, so the climb goes on while the finale waits.
class RocketAnimator final : public engine::Behaviour {
public:
    static constexpr const char* IsClosedParameter = "IsClosed";
    static constexpr float ShakeStrength = 0.2f;
    static constexpr float ShakeSeconds = 5.0f;

    engine::RectTransform* m_Rocket = nullptr;
    engine::Animator* m_MastAnimator = nullptr;
    engine::Animator* m_SpaceSuitAnimator = nullptr;
    engine::Vector2 m_FirstTarget{};
    engine::Vector2 m_SecondTarget{};
    engine::GameObject* m_SpaceBackground = nullptr;
    engine::GameObject* m_Flame = nullptr;
    engine::GameObject* m_StartFlame = nullptr;
    engine::ViewCamera* m_Shake = nullptr;
    engine::FixedStep* m_Steps = nullptr;
    engine::Vector2 m_StartPosition{};
    // World units a second.
    float m_Speed = 4.0f;

    void StartFlyAnimation();
    void StopFlyAnimation();
    bool IsAnimationInProgress() const;
    bool IsFlying() const { return m_IsFlying; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Step(float step);
    void Show(engine::GameObject* object, bool shown);

    bool m_IsFlying = false;
    engine::FixedStep::ListenerId m_Listener = 0;
};

}  // namespace Meta::Animation
