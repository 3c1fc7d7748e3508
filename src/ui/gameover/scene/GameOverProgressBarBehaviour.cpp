/*
 * Shows one value against its maximum as a fill, an indicator and a text, all highlighted when the
 * value is zero.
 */
#include "ui/gameover/scene/GameOverProgressBarBehaviour.h"

#include <fmt/format.h>
#include <algorithm>

namespace GameView {

void GameOverProgressBarBehaviour::Set(std::uint32_t value, std::uint32_t max) {
    // Capping the value at max keeps the unsigned subtraction from wrapping: inverted, 30 of 100
    // shows 70 and 120 of 100 shows 0.
    const std::uint32_t shown = m_IsInverted ? max - std::min(value, max) : value;
    // Tests the value itself, so an inverted bar is highlighted when it is full.
    const bool highlighted = value == 0;
    if (m_ProgressBar.m_Slider) {
        // A zero maximum gives an empty bar instead of a division by zero.
        m_ProgressBar.m_Slider->SetFillAmount(max == 0 ? 0.0f
                                                       : static_cast<float>(shown) / static_cast<float>(max));
        m_ProgressBar.m_Slider->SetSprite(highlighted ? m_ProgressBar.m_HighlightedSprite
                                                      : m_ProgressBar.m_NormalSprite);
    }
    if (m_ProgressBar.m_HighlightedIndicator) {
        m_ProgressBar.m_HighlightedIndicator->SetActive(highlighted);
    }
    if (m_ProgressLabel.m_Text) {
        m_ProgressLabel.m_Text->SetText(fmt::format("{}/{}", shown, max));
        m_ProgressLabel.m_Text->SetColour(highlighted ? m_ProgressLabel.m_HighlightedColor
                                                      : m_ProgressLabel.m_NormalColor);
    }
}

}  // namespace GameView
