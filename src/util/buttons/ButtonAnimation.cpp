/*
 * Answers a button click with a sound and a two-step colour tween on an image. Awake subscribes to
 * the button and settles which image is used, OnEnable paints the resting colour, and OnDisable
 * kills a running flash. Colours are handled as floats from 0 to 1 and become bytes when written
 * to the image.
 */
#include "util/buttons/ButtonAnimation.h"

#include <algorithm>
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "util/audio/SoundName.h"
#include "util/buttons/Colour.h"

namespace TweenAnimationsSystem {

namespace {

// Compared with a squared distance, so it amounts to about 0.00001 in one channel, far less than
// one byte step of 1/255.
constexpr float SameColourDistance = 9.9999994e-11f;

// Clamps before scaling so that the cast stays within a byte: 1.2 gives 255, and 0.75 gives
// 191.25, which rounds to 191.
std::uint8_t ToChannel(float value) {
    return static_cast<std::uint8_t>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

float SquaredDistance(const Colour& a, const Colour& b) {
    float r = a.R - b.R, g = a.G - b.G, bl = a.B - b.B, al = a.A - b.A;
    return r * r + g * g + bl * bl + al * al;
}

}  // namespace

void ButtonAnimation::Awake() {
    if (auto* button = GetComponent<engine::widgets::Button>()) {
        m_Clicked = button->OnClick.Subscribe([this] { OnClick(); });
    }
    if (m_Image == nullptr) {
        m_Image = GetComponent<engine::widgets::Image>();
    }
}

void ButtonAnimation::OnEnable() {
    // A flash cut short by OnDisable may leave the image between two colours; this puts the
    // resting colour back.
    SetImageColour(m_EndColor2);
}

void ButtonAnimation::OnDisable() {
    m_Animation.Kill(false);
}

void ButtonAnimation::OnClick() {
    if (m_Sound != nullptr) {
        m_Sound->PlaySound(Quenby::Audio::SoundName::Click);
    }
    PlayAnimation();
}

void ButtonAnimation::PlayAnimation() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // The earlier sequence goes first, so that two sequences never write to the image at once
    // after quick clicks.
    m_Animation.Kill(false);
    if (SquaredDistance(m_EndColor, m_EndColor2) < SameColourDistance) {
        return;
    }
    auto& manager = engine::tween::TweenManager::For(GetEngine());
    m_Animation = manager.CreateSequence();
    m_Animation.Append(ColourTween(m_EndColor, m_Duration)).Append(ColourTween(m_EndColor2, m_Duration2));
    m_Animation.SetTarget(this).SetLink(GetGameObject());
}

engine::tween::Tween ButtonAnimation::ColourTween(Colour end, float duration) {
    // Shared by both callbacks, because the first fills it and the second reads it after this
    // method has returned. Reading the image's colour there, not here, lets the second tween start
    // from what the first one left.
    auto start = std::make_shared<Colour>();
    auto& manager = engine::tween::TweenManager::For(GetEngine());
    return manager.Create(
        duration, [this, start] { *start = ImageColour(); },
        [this, start, end](float t) {
            SetImageColour({start->R + (end.R - start->R) * t, start->G + (end.G - start->G) * t,
                            start->B + (end.B - start->B) * t, start->A + (end.A - start->A) * t});
        });
}

Colour ButtonAnimation::ImageColour() const {
    if (m_Image == nullptr) {
        return {};
    }
    engine::Rgba c = m_Image->GetColour();
    return {c.R / 255.0f, c.G / 255.0f, c.B / 255.0f, c.A / 255.0f};
}

void ButtonAnimation::SetImageColour(const Colour& colour) {
    if (m_Image != nullptr) {
        m_Image->SetColour(
            {ToChannel(colour.R), ToChannel(colour.G), ToChannel(colour.B), ToChannel(colour.A)});
    }
}

}  // namespace TweenAnimationsSystem
