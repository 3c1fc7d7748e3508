/*
 * Turns speed changes into pause, resume and time scale calls on the ticker, using the last speed
 * to decide which are due.
 */
#include "core/speedup/GameSpeedSwitcher.h"

#include "values/Assert.h"

namespace GameView {

GameSpeedSwitcher::GameSpeedSwitcher(std::shared_ptr<Ticker> ticker) : m_Ticker(std::move(ticker)) {
    DebugUtils::Assert::IsNotNull(m_Ticker);
}

void GameSpeedSwitcher::SetSpeed(GameSpeed speed) {
    // Without this return, choosing Zero twice would take two pauses and give back only one.
    if (speed == m_Speed) {
        return;
    }
    if (speed == GameSpeed::Zero) {
        m_Ticker->Pause();
    } else {
        // From Normal to First nothing is resumed, since that would release a pause taken by
        // someone else.
        if (m_Speed == GameSpeed::Zero) {
            m_Ticker->Resume();
        }
        // Leaving First for Zero keeps the fast scale while paused; it is set again here.
        m_Ticker->SetTimeScale(speed == GameSpeed::First ? FirstSpeedTimeScale : 1.0);
    }
    m_Speed = speed;
}

double GameSpeedSwitcher::GetTimeScale(GameSpeed speed) {
    switch (speed) {
        case GameSpeed::Zero:
            return 0.0;
        case GameSpeed::First:
            return FirstSpeedTimeScale;
        default:
            return 1.0;
    }
}

}  // namespace GameView
