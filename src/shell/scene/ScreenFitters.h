#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace GameView {

// Stretches and turns its own rectangle along the diagonal of its parent's, whenever the parent's
// size changes.
class DiagonalFitterComponent final : public engine::Behaviour {
public:
    enum class Mode : std::int32_t { HorizontalCW = 0, HorizontalCCW = 1, VerticalCW = 2, VerticalCCW = 3 };

    Mode m_mode = Mode::HorizontalCW;

    // The per-frame fit; public so screens and tests can run it at once.
    void Fit();

protected:
    void Update(float) override { Fit(); }

private:
    engine::Vector2 m_PrevContainerSize{};
};

// Stretches its rectangle from its pivot to the top or bottom edge of the screen. The canvas is the
// screen here: there is no camera between them.
class ScreenFitterBehaviour final : public engine::Behaviour {
public:
    enum class SnapMode : std::int32_t { TopEdge = 0, BottomEdge = 1 };

    SnapMode m_SnapMode = SnapMode::TopEdge;

    void Fit();

protected:
    void Update(float) override { Fit(); }
};

// Scales the direct children down while the rectangle is shorter than its design height.
class VerticalFitterComponent final : public engine::Behaviour {
public:
    std::int32_t m_MinHeight = 0;

    void Fit();

protected:
    void Update(float) override { Fit(); }

private:
    std::int32_t m_EvaluatedHeight = 0;
};

// The three icons reward animations fly to.
class RewardAnimationIconsProviderBehaviour final : public engine::Behaviour {
public:
    engine::RectTransform* CoinsIcon = nullptr;
    engine::RectTransform* StarsIcon = nullptr;
    engine::RectTransform* TicketsIcon = nullptr;
};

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

    bool IsFollowing() const { return m_IsCroroutineRunning; }
    int GetTargetIndex() const { return m_TargetIndex; }

    engine::GameObject* m_Hand = nullptr;

private:
    engine::Routine Walk();

    std::vector<engine::RectTransform*> m_Targets;
    bool m_IsCroroutineRunning = false;
    int m_TargetIndex = 0;
    engine::RoutineHandle m_Coroutine;
    // Canvas space.
    engine::Vector2 m_StartPosition{};
    float m_Speed = 2.0f;
};

}  // namespace GameView
