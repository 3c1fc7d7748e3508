#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/resources/Rgba.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Graphic.h"

namespace Tutorial {

// A highlight's frame that breathes: its size goes between two squares while it shows.
class TutorialHighlightAnimationBehaviour final : public engine::Behaviour {
public:
    engine::RectTransform* Rect = nullptr;
    float StartSize = 0.0f;
    float EndSize = 0.0f;
    float CycleDuration = 1.0f;

    // Back to the start size, the pulse stopped.
    void ResetSize();

protected:
    void OnEnable() override;
    void OnDisable() override { m_Tween.Kill(); }

private:
    engine::tween::Tween m_Tween;
};

// A graphic that flashes between two colours while it shows.
class TutorialFlashAnimationBehaviour final : public engine::Behaviour {
public:
    engine::widgets::Graphic* Graphic = nullptr;
    engine::Rgba StartColour{};
    engine::Rgba EndColour{};
    float Duration = 0.5f;

    void Stop() { m_Tween.Kill(); }

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    engine::tween::Tween m_Tween;
};

}  // namespace Tutorial
