#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/Graphic.h"

namespace DialogPanel::RateUs {

// The stars' invitation, for ever while shown: the stars pop in one after the other, then the
// hint text pulses. The row hides it at the first touch of a star.
class RateUsAnimationBehaviour final : public engine::Behaviour {
public:
    // Set on the template.
    std::vector<engine::widgets::Graphic*> Stars;
    engine::widgets::Graphic* Text = nullptr;
    float StarsAnimationDuration = 1.0f;
    float PointerAnimationDuration = 2.0f;
    static constexpr float MinimumRound = 0.1f;

    // Stops a running round first.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_Animation.IsActive(); }
    // One fade of the text, and how many fades a round has.
    float TextFadeDuration() const { return PointerAnimationDuration / 4.0f; }
    int TextFadesCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Reset();

    engine::tween::Sequence m_Animation;
};

}  // namespace DialogPanel::RateUs
