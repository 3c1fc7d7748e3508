/*
 * Turns the countdown's completed share into the bar's fill: 0.25 done leaves 0.75 filled.
 */
#include "ui/gameover/lastchance/GameOverTimerBarBehaviour.h"

namespace GameView {

void GameOverTimerBarBehaviour::Update(float) {
    if (m_Target && m_Timer && m_Timer->IsActive()) {
        m_Target->SetFillAmount(static_cast<float>(1.0 - m_Timer->GetCompletionPercents()));
    }
}

}  // namespace GameView
