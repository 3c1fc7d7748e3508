#include "ui/items/timers/views/TimerActivityProviderBehavior.h"

namespace TimerView {

void TimerActivityProviderBehavior::SetTimer(TimerPtr timer) {
    m_Timer = std::move(timer);
    m_OnValueChanged.Invoke(GetValue());
}

}  // namespace TimerView
