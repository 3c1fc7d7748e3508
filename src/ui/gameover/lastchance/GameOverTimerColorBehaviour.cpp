/*
 * Picks a colour from the countdown's completion and applies it to the target widgets on every
 * update.
 */
#include "ui/gameover/lastchance/GameOverTimerColorBehaviour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace GameView {

namespace {

// Clamping t keeps each channel between its two ends: from 76 to 255 at 0.5 gives 165.5, rounded
// to 166.
engine::Rgba Blend(engine::Rgba a, engine::Rgba b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(x + (static_cast<double>(y) - x) * t));
    };
    return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B), channel(a.A, b.A)};
}

}  // namespace

engine::Rgba GameOverTimerColorBehaviour::ColorAt(double completion) const {
    // Completion 0.75 gives 0.5 in the second blend; at 0.5 both formulas meet in the middle
    // colour.
    return completion <= 0.5 ? Blend(m_StartColor, m_MidColor, 2.0 * completion)
                             : Blend(m_MidColor, m_EndColor, 2.0 * completion - 1.0);
}

void GameOverTimerColorBehaviour::Update(float) {
    // Without a timer the widgets keep the start colour.
    const engine::Rgba colour = ColorAt(m_Timer ? m_Timer->GetCompletionPercents() : 0.0);
    for (engine::widgets::Graphic* target : m_Targets) {
        if (target) {
            target->SetColour(colour);
        }
    }
}

}  // namespace GameView
