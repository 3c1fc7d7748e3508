/*
 * Plays a burst of sparks as one sequence: each spark goes back to the middle, opaque and active,
 * then moves out along its own direction while it fades. Playing again restarts the burst from the
 * middle.
 */
#include "rewards/animation/MagicDustBehaviour.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"

namespace RewardSystem {

void MagicDustBehaviour::Play() {
    // The old sequence goes first, or it would keep writing positions and alpha over the reset
    // below.
    m_Tween.Kill();
    engine::tween::TweenManager& manager = engine::tween::TweenManager::For(GetEngine());
    m_Tween = manager.CreateSequence();
    // The lower bound of 1 avoids a division by zero for an empty list. Four sparks get a quarter
    // turn each and end at (24, 0), (0, 24), (-24, 0) and (0, -24).
    const float step =
        2.0f * std::numbers::pi_v<float> / static_cast<float>(std::max<std::size_t>(Sparks.size(), 1));
    for (std::size_t i = 0; i < Sparks.size(); ++i) {
        engine::widgets::Image* spark = Sparks[i];
        engine::RectTransform& rect = spark->GetRectTransform();
        rect.SetAnchoredPosition({0.0f, 0.0f});
        engine::Rgba colour = spark->GetColour();
        colour.A = 255;
        spark->SetColour(colour);
        spark->GetGameObject().SetActive(true);
        const float angle = step * static_cast<float>(i);
        m_Tween.Insert(0.0f, engine::tween::MoveAnchored(
                                 rect, {Spread * std::cos(angle), Spread * std::sin(angle)}, Duration)
                                 .SetEase(engine::tween::Ease::OutSine));
        m_Tween.Insert(
            0.0f,
            engine::tween::FadeTo(
                *spark, [](const engine::widgets::Image& image) { return image.GetColour().A / 255.0f; },
                [](engine::widgets::Image& image, float alpha) {
                    engine::Rgba c = image.GetColour();
                    // Adding 0.5 rounds to the nearest value: 0.5 gives 128, and 1.0 gives 255.5,
                    // cut to 255, which still fits the byte.
                    c.A = static_cast<std::uint8_t>(alpha * 255.0f + 0.5f);
                    image.SetColour(c);
                },
                0.0f, Duration));
    }
    m_Tween.SetLink(GetGameObject());
}

}  // namespace RewardSystem
