/*
 * Declares the sky's animator, whose single loop is started with three intervals and plays the
 * animations assigned to its public fields.
 */
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "shell/animations/AirplaneAnimation.h"
#include "shell/animations/FallingStarsAnimation.h"
#include "shell/animations/StarAnimation.h"

// The sky: now and then a star twinkles, an airplane flies and stars fall.
class BackgroundAnimator final : public engine::Behaviour {
public:
    // Entries must not be null, as the loop calls them unchecked; an empty list is fine, and so
    // are null pointers in the two fields below.
    std::vector<StarAnimation*> m_Stars;
    AirplaneAnimation* m_AirplaneAnimation = nullptr;
    FallingStarsAnimation* m_FallingStarsAnimation = nullptr;

    void StartLoopAnimation(float airplaneInterval, float fallingStarsInterval, float staticStarsInterval);
    void StopLoopAnimation();

private:
    engine::Routine Loop();

    float m_StaticStarsInterval = 0.0f;
    float m_FallingStarsInterval = 0.0f;
    float m_AirplaneInterval = 0.0f;
    engine::RoutineHandle m_LoopAnimation;
};
