#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Vector2.h"
#include "engine/widgets/Image.h"

namespace VizoradoView {

// One thrown banknote: it jumps to its fly target while shrinking and turning towards it, its
// picture fading into a sparkle; then, behind the machine, it tumbles down to the fall height.
class AnimatedBanknote final : public engine::Behaviour {
public:
    static constexpr float JumpHeight = 56.0f;
    static constexpr float EndScale = 0.35f;

    engine::widgets::Image* Big = nullptr;
    engine::widgets::Image* Sparkle = nullptr;
    float Duration = 0.5f;

    // From its parent's origin to target (both in the parent's space), then under back (laid out
    // like the parent) down to fallHeight, turning by spin degrees; done is called at the end.
    void Fly(engine::Vector2 target, float fallHeight, engine::GameObject* back, float spin,
             std::function<void()> done);
    bool IsFalling() const { return m_Phase == Phase::Fall; }

protected:
    void Awake() override;
    void Update(float deltaTime) override;

private:
    enum class Phase { Idle, Up, Fall };

    void Reset();
    void StepUp(float p);
    void StepFall(float t);

    Phase m_Phase = Phase::Idle;
    float m_Time = 0.0f;
    engine::Vector2 m_Target{};
    float m_Turn = 0.0f;
    float m_FallFrom = 0.0f;
    float m_FallHeight = 0.0f;
    float m_Spin = 0.0f;
    engine::GameObject* m_Back = nullptr;
    std::function<void()> m_Done;
};

}  // namespace VizoradoView
