/*
 * Feeds each frame's time, scaled, to the ticker, or does nothing without one.
 */
#include "core/loop/TickerBehaviour.h"

namespace GameView {

void TickerBehaviour::Update(float deltaTime) {
    if (m_Ticker) {
        m_Ticker->Update(static_cast<double>(deltaTime) * m_TimeScale);
    }
}

}  // namespace GameView
