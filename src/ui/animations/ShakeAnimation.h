/*
 * Declares a behaviour that holds its one shake and ends it on destruction.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/tween/Tween.h"

// Shakes its object's position.
class ShakeAnimation final : public engine::Behaviour {
public:
    float m_Strength = 10.0f;

    // Takes effect at the next StartShake, which copies the strength.
    void Init(float strength) { m_Strength = strength; }
    void StartShake(float time);
    void StopShake() { m_Animation.Kill(); }

protected:
    void OnDestroy() override { StopShake(); }

private:
    engine::tween::Tween m_Animation;
};
