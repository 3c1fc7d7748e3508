/*
 * Fetches a timer by tag on Start and spreads it below its object; no factory or timer changes
 * nothing.
 */
#include "ui/items/timers/views/TimerProviderBehaviour.h"

namespace TimerView {

void TimerProviderBehaviour::SetTimer(const TimerPtr& timer) {
    // The qualified name reaches the free function, which the member of the same name hides.
    TimerView::SetTimer(GetGameObject(), timer);
}

void TimerProviderBehaviour::Start() {
    if (m_Factory == nullptr) {
        return;
    }
    if (TimerPtr timer = m_Factory->Create(m_Tag)) {
        SetTimer(timer);
    }
}

}  // namespace TimerView
