/*
 * Hands each ticker the same delta; the list must hold no null pointers.
 */
#include "frame/TickerBehaviour.h"

namespace ProjectUtils {

void TickerBehaviour::Update(float deltaTime) {
    for (auto& ticker : m_Tickers) {
        ticker->Tick(deltaTime);
    }
}

}  // namespace ProjectUtils
