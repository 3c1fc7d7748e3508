/*
 * Writes the countdown's remaining time into the text on the same object.
 */
#include "ui/gameover/lastchance/GameOverTimerLabelBehaviour.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/widgets/Text.h"

namespace GameView {

std::string GameOverTimerLabelBehaviour::Format(double seconds) {
    // Rounds up so that a started second still counts: 6.2 gives "0:07", 75 gives "1:15", and
    // anything negative "0:00".
    const long whole = std::lround(std::ceil(std::max(0.0, seconds)));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void GameOverTimerLabelBehaviour::Update(float) {
    if (auto* label = GetComponent<engine::widgets::Text>()) {
        const std::string text = Format(m_Timer ? m_Timer->GetRemainDuration() : 0.0);
        // The text is set only when it changes, not on every frame.
        if (label->GetText() != text) {
            label->SetText(text);
        }
    }
}

}  // namespace GameView
