/*
 * Declares a provider that turns a timer into a bool: whether one is set and active. A new timer
 * is shown immediately.
 */
#pragma once

#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/views/ITimerComponent.h"
#include "util/views/ValueProviderBehaviour.h"

namespace TimerView {

class TimerActivityProviderBehavior final
    : public ItemsView::DispatcherObserver<TimerActivityProviderBehavior,
                                           ProjectUtils::ValueProviderBehaviour<bool>>,
      public ITimerComponent {
public:
    void SetTimer(TimerPtr timer) override;
    // A missing timer and an inactive one both give false.
    bool GetValue() override { return m_Timer != nullptr && m_Timer->IsActive(); }

private:
    TimerPtr m_Timer;
};

}  // namespace TimerView
