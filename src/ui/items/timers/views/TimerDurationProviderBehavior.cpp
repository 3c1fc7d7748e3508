/*
 * Stores the timer first, since GetValue reads it for Show.
 */
#include "ui/items/timers/views/TimerDurationProviderBehavior.h"

namespace TimerView {

void TimerDurationProviderBehavior::SetTimer(TimerPtr timer) {
    m_Timer = std::move(timer);
    Show(GetValue());
}

}  // namespace TimerView
