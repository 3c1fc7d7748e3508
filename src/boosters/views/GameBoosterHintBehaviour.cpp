/*
 * Chooses the hint for a booster from its last given status and name, and shows it pinned at the
 * target, or centred and unpinned without one; an idle status, missing dependency or empty text
 * shows nothing.
 */
#include "boosters/views/GameBoosterHintBehaviour.h"

namespace GameBoosters {

void GameBoosterHintBehaviour::ShowHint() {
    if (m_Status == TimerStatus::Idle || !m_Hints || !m_Texts) {
        return;
    }
    std::string text;
    if (m_Status == TimerStatus::Paused) {
        text = m_Texts->NoConnection;
    } else if (const auto it = m_Texts->BoostersInfo.find(m_Booster); it != m_Texts->BoostersInfo.end()) {
        text = it->second;
    }
    if (text.empty()) {
        return;
    }
    if (Target) {
        m_Hints->Show(text, Target, Location, true);
    } else {
        m_Hints->Show(text, nullptr, GameView::PopUpHintLocation::Center, false);
    }
}

}  // namespace GameBoosters
