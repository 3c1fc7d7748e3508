/*
 * Drives the sky from one coroutine that counts down three independent intervals frame by frame. A
 * countdown that runs out plays a random variant and starts again.
 */
#include "shell/animations/BackgroundAnimator.h"

#include <algorithm>
#include <cstddef>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace tw = engine::tween;

void BackgroundAnimator::StartLoopAnimation(float airplaneInterval, float fallingStarsInterval,
                                            float staticStarsInterval) {
    m_AirplaneInterval = airplaneInterval;
    m_FallingStarsInterval = fallingStarsInterval;
    m_StaticStarsInterval = staticStarsInterval;
    // Ends any earlier loop so that two never run side by side. The new one copies the intervals
    // into fresh countdowns, so a restart also resets the waiting time.
    StopLoopAnimation();
    m_LoopAnimation = StartRoutine(Loop());
}

void BackgroundAnimator::StopLoopAnimation() {
    StopRoutine(m_LoopAnimation);
    m_LoopAnimation = {};
}

engine::Routine BackgroundAnimator::Loop() {
    float stars = m_StaticStarsInterval;
    float airplane = m_AirplaneInterval;
    float fallingStars = m_FallingStarsInterval;
    tw::TweenManager& random = tw::TweenManager::For(GetEngine());
    while (true) {
        const float dt = GetEngine().GetTime().GetDeltaTime();
        stars -= dt;
        if (stars <= 0.0f) {
            if (!m_Stars.empty()) {
                // With 4 stars a draw of 0.6 gives 2.4, so index 2; the min keeps a draw of 1.0 at
                // index 3 instead of past the end.
                const auto index = std::min(m_Stars.size() - 1,
                                            static_cast<std::size_t>(random.NextRandom() * m_Stars.size()));
                m_Stars[index]->PlayRandomVariant();
            }
            // Restarts from the full interval, dropping any overshoot. An interval of 0 therefore
            // fires on every frame.
            stars = m_StaticStarsInterval;
        }
        airplane -= dt;
        if (airplane <= 0.0f) {
            if (m_AirplaneAnimation) {
                m_AirplaneAnimation->PlayRandomVariant();
            }
            airplane = m_AirplaneInterval;
        }
        fallingStars -= dt;
        if (fallingStars <= 0.0f) {
            if (m_FallingStarsAnimation) {
                m_FallingStarsAnimation->PlayRandomVariant();
            }
            fallingStars = m_FallingStarsInterval;
        }
        co_yield engine::NextFrame{};
    }
}
