/*
 * Stores the timer first, since GetValue reads it for Show.
 */
#include "ui/items/timers/views/TimerActivityProviderBehavior.h"

namespace TimerView {

void TimerActivityProviderBehavior::SetTimer(TimerPtr timer) {
    m_Timer = std::move(timer);
    Show(GetValue());
}

}  // namespace TimerView
