#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/animator/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"

// Animations screens start from their own events; they carry no game state.

// Banknotes that pop out, fall and sway down one after the other.
class BusinessMoneyFallTween final : public engine::Behaviour {
public:
    static constexpr engine::Vector2 StartPosition{0.0f, 170.0f};
    static constexpr float Stagger = 0.07f;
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

// A piece of the sky that plays a random variant of its animation, never over another one.
class BaseBackgroundAnimation : public engine::Behaviour {
public:
    bool CheckPlayingAnimationName(const std::string& name) const;
    // Plays name + a whole number from min (included) to max (excluded).
    void ShowRandomAnimation(const std::string& name, int min, int max);
    // A random variant, only while the idle state plays.
    void PlayRandomVariant();

protected:
    BaseBackgroundAnimation(std::string idle, std::string variant, int min, int max)
        : IdleStarAnimation(std::move(idle)),
          StarShineAnimation(std::move(variant)),
          MinAnimationNumber(min),
          MaxAnimationNumber(max) {}
    void Awake() override { _animator = GetComponent<engine::Animator>(); }

    const std::string IdleStarAnimation;
    const std::string StarShineAnimation;
    const int MinAnimationNumber;
    const int MaxAnimationNumber;

private:
    engine::Animator* _animator = nullptr;
};

class StarAnimation final : public BaseBackgroundAnimation {
public:
    StarAnimation() : BaseBackgroundAnimation("Star_idle", "Star_shine", 1, 4) {}
};

class AirplaneAnimation final : public BaseBackgroundAnimation {
public:
    AirplaneAnimation() : BaseBackgroundAnimation("Airplane_idle", "Airplane_flight", 1, 4) {}
};

class FallingStarsAnimation final : public BaseBackgroundAnimation {
public:
    FallingStarsAnimation() : BaseBackgroundAnimation("FallingStars_idle", "FallingStars_fall", 1, 6) {}
};

// The sky: now and then a star twinkles, an airplane flies and stars fall.
class BackgroundAnimator final : public engine::Behaviour {
public:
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

// Shakes its object's position.
class ShakeAnimation final : public engine::Behaviour {
public:
    float m_Strength = 10.0f;

    void Init(float strength) { m_Strength = strength; }
    void StartShake(float time);
    void StopShake() { m_Animation.Kill(); }

protected:
    void OnDestroy() override { StopShake(); }

private:
    engine::tween::Tween m_Animation;
};

// A title that pops in and shrinks away.
class ShowAndHideTitle final : public engine::Behaviour {
public:
    engine::widgets::Graphic* m_Text = nullptr;

    void ShowTitle();
    void HideTitle();

private:
    void Animate(float fromAlpha, engine::Vector2 fromScale, float toAlpha, engine::Vector2 toScale,
                 float duration, engine::tween::Ease scaleEase);

    engine::tween::Sequence MainSeq;
};
