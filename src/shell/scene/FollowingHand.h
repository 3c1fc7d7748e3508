#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace GameView {

// A pointer that walks back and forth along its targets, pausing one frame at each end.
class FollowingHand final : public engine::Behaviour {
public:
    void SetStartPostion(engine::Vector2 position) { m_StartPosition = position; }
    // Units per second; 0 or less stops it where it is.
    void SetSpeed(float speed) { m_Speed = speed > 0.0f ? speed : 0.0f; }
    void AddTarget(engine::RectTransform* target);
    void AddTargets(const std::vector<engine::RectTransform*>& targets);
    void StartFollowing();
    void StopFollowing();
    void ClearAllTargets();

    bool IsFollowing() const { return m_Coroutine.IsRunning(); }
    int GetTargetIndex() const { return m_TargetIndex; }

    engine::GameObject* m_Hand = nullptr;

private:
    engine::Routine Walk();

    std::vector<engine::RectTransform*> m_Targets;
    int m_TargetIndex = 0;
    engine::RoutineHandle m_Coroutine;
    // Canvas space.
    engine::Vector2 m_StartPosition{};
    float m_Speed = 2.0f;
};

}  // namespace GameView
