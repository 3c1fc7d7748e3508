#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "util/audio/SoundController.h"
#include "util/buttons/Colour.h"

namespace TweenAnimationsSystem {

// A clicked button plays the click sound and flashes its image through two colours; the second
// is also the image's resting colour.
class ButtonAnimation : public engine::Behaviour {
public:
    void Init(std::shared_ptr<Quenby::Audio::SoundController> sound) { m_Sound = std::move(sound); }

    // Set with the screen.
    engine::widgets::Image* m_Image = nullptr;  // the image of the same object when unset
    // By default a flash to grey and back to white. Channels run from 0 to 1: 164 of 255 is the
    // grey; 164 itself would clamp to white and the flash would not show.
    float m_Duration = 0.1f;
    Colour m_EndColor{164.0f / 255.0f, 164.0f / 255.0f, 164.0f / 255.0f, 1.0f};
    float m_Duration2 = 0.35f;
    Colour m_EndColor2{1.0f, 1.0f, 1.0f, 1.0f};

    bool IsAnimating() const { return m_Animation.IsActive(); }
    void OnClick();
    void PlayAnimation();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::tween::Tween ColourTween(Colour end, float duration);
    void SetImageColour(const Colour& colour);
    Colour ImageColour() const;

    std::shared_ptr<Quenby::Audio::SoundController> m_Sound;
    engine::tween::Sequence m_Animation;
    engine::Subscription m_Clicked;
};

}  // namespace TweenAnimationsSystem
