/*
 * Shows a new speed-up's availability at once and activates it on request, doing nothing without
 * one.
 */
#include "ui/items/timers/views/SpeedUpBehaviour.h"

namespace TimerView {

void SpeedUpBehaviour::SetSpeedUp(std::shared_ptr<ISpeedUp> speedUp) {
    m_SpeedUp = std::move(speedUp);
    Show(GetValue());
}

void SpeedUpBehaviour::SpeedUp() {
    if (m_SpeedUp != nullptr) {
        m_SpeedUp->Activate();
    }
}

}  // namespace TimerView
