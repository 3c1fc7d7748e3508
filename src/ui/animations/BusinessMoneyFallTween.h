/*
 * Declares the behaviour that owns the running note sequences and ends them when it is disabled.
 */
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/Image.h"

// Banknotes that pop out, fall and sway down one after the other.
class BusinessMoneyFallTween final : public engine::Behaviour {
public:
    static constexpr engine::Vector2 StartPosition{0.0f, 170.0f};
    static constexpr float Stagger = 0.07f;
    // Time for one note. The last starts after the staggers before it, so three notes take about
    // 0.14 + 1.83 = 1.97 s.
    static constexpr float FallDuration = 1.83f;

    std::vector<engine::widgets::Image*> m_Moneys;

    void PlayTween();
    void StopAllTweens();

protected:
    void OnDisable() override { StopAllTweens(); }

private:
    engine::Routine Play();
    engine::tween::Sequence Fall(engine::widgets::Image& money);

    std::vector<engine::tween::Sequence> m_Tweens;
    engine::RoutineHandle m_Routine;
};
