/*
 * Animates the alpha of the bulbs. StartSpin and StopSpin kill the running sequence before they
 * darken the bulbs, as a live one could light them again. The running light repeats until it is
 * killed, while the win flash ends after a set number of loops. The result sound doesn't depend on
 * there being bulbs.
 */
#include "minigames/slots/screen/SlotsBulbsAnimationBehaviour.h"

#include <algorithm>

#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace SlotsView {

namespace {

using engine::widgets::Image;

engine::tween::Tween Fade(Image& bulb, float alpha, float duration) {
    return engine::tween::FadeTo(
               bulb, [](const Image& image) { return static_cast<float>(image.GetColour().A) / 255.0f; },
               [](Image& image, float value) {
                   engine::Rgba colour = image.GetColour();
                   // Adding 0.5 rounds instead of cutting off: an alpha of 0.5 becomes 128. The
                   // value has to stay within 0 to 1 to fit a byte.
                   colour.A = static_cast<std::uint8_t>(value * 255.0f + 0.5f);
                   image.SetColour(colour);
               },
               alpha, duration)
        .SetEase(engine::tween::Ease::Linear);
}

}  // namespace

void SlotsBulbsAnimationBehaviour::Reset(const std::vector<Image*>& bulbs) {
    for (Image* bulb : bulbs) {
        bulb->SetColour({255, 255, 255, 0});
    }
}

void SlotsBulbsAnimationBehaviour::StartSpin() {
    m_Animation.Kill();
    Reset(WinBulbs.Targets);
    if (!SpinBulbs.Targets.empty()) {
        Reset(SpinBulbs.Targets);
        PlaySpin();
    }
}

void SlotsBulbsAnimationBehaviour::StopSpin(bool isWin) {
    m_Animation.Kill();
    Reset(SpinBulbs.Targets);
    if (!WinBulbs.Targets.empty()) {
        Reset(WinBulbs.Targets);
        if (isWin) {
            PlayWin();
        }
    }
    if (m_Sound) {
        m_Sound->PlaySound(isWin ? Quenby::Audio::SoundName::CasinoWin : Quenby::Audio::SoundName::CasinoLose);
    }
}

// Bulb i lights while the one two behind it goes dark: a spot with a trail runs around.
void SlotsBulbsAnimationBehaviour::PlaySpin() {
    const auto& bulbs = SpinBulbs.Targets;
    const std::size_t n = bulbs.size();
    const float fade = SpinBulbs.FadeDuration;
    engine::tween::Sequence sequence = engine::tween::TweenManager::For(GetEngine()).CreateSequence();
    for (std::size_t i = 0; i < n; ++i) {
        sequence.Append(Fade(*bulbs[i], 1.0f, fade));
        // Joined to run along with the fade just appended. Adding 2 * n first keeps the unsigned
        // index from wrapping: with 16 bulbs, bulb 0 darkens bulb 30 % 16 = 14.
        sequence.Join(Fade(*bulbs[(i + 2 * n - 2) % n], 0.0f, fade));
    }
    sequence.SetLoops(RepeateForever).SetLink(GetGameObject());
    m_Animation = sequence;
}

void SlotsBulbsAnimationBehaviour::PlayWin() {
    const float fade = WinBulbs.FadeDuration;
    engine::tween::Sequence sequence = engine::tween::TweenManager::For(GetEngine()).CreateSequence();
    for (Image* bulb : WinBulbs.Targets) {
        sequence.Insert(0.0f, Fade(*bulb, 1.0f, fade));
        // Placed at the time the lighting ends, so the bulbs flash together.
        sequence.Insert(fade, Fade(*bulb, 0.0f, fade));
    }
    // One flash is a fade in and a fade out: 2.0 s over 2 * 0.2 s gives 5. A remainder is dropped,
    // and a short total still gives one flash.
    const int loops = std::max(1, static_cast<int>(WinBulbs.TotalDuration / (2.0f * fade)));
    sequence.SetLoops(loops).SetLink(GetGameObject());
    m_Animation = sequence;
}

}  // namespace SlotsView
