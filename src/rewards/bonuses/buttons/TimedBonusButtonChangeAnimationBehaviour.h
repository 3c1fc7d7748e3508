#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace TimedBonusSystem {

// Two button faces in one place: the face in the top slot shows, the other waits in the bottom
// slot, and every round they flip (the button hops, the top face rises away tilting back, the
// waiting one swings up into place). A round: 1 s still, the 0.76 s flip, 1 s still. Driven by its
// own clock, so it can pause where it stands, and it stands still while a finger is on a face.
class TimedBonusButtonChangeAnimationBehaviour final : public engine::Behaviour {
public:
    static constexpr float HoldTime = 1.0f;
    static constexpr float FlipTime = 0.76f;
    static constexpr float RoundTime = HoldTime + FlipTime + HoldTime;
    static constexpr float HopHeight = 10.0f;
    static constexpr float RiseHeight = 147.0f;
    static constexpr float TiltDegrees = 50.0f;

    // Set on the template; each optional.
    engine::RectTransform* Button = nullptr;
    engine::RectTransform* StateTop = nullptr;
    engine::RectTransform* StateTopContent = nullptr;
    engine::RectTransform* StateBottom = nullptr;
    engine::RectTransform* StateBottomContent = nullptr;
    engine::RectTransform* BottomTarget = nullptr;
    engine::GameObject* Glow = nullptr;
    bool AnimationDisabled = false;

    // Face 0 or 1 on top (other values are ignored); the flip goes on unless stopped.
    void SetState(int state, bool stopAnimation);
    void Pause(bool isPaused);

    int GetStateStatus() const { return m_StateStatus; }
    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Playing && m_Paused; }
    // Where the running round stands, in seconds from its start.
    float GetRoundTime() const { return m_Time; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float deltaTime) override;

private:
    // A face's control is held down under a finger.
    bool IsFacePressed() const;
    void ResetPositions();
    void UpdateState();
    // The glow as the face's bonus asks, or on for a face without one.
    void GlowFor(const engine::RectTransform* content);
    void Play();
    void Kill();
    // The flip's pose at t seconds into it.
    void Pose(float t);
    void EndFlip();

    int m_StateStatus = 0;
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_GlowTurned = false;
    bool m_Flipped = false;
    float m_Time = 0.0f;
};

}  // namespace TimedBonusSystem
