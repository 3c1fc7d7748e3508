/*
 * Declares a provider that turns a timer into the duration it has left. Setting a timer shows the
 * new value immediately.
 */
#pragma once

#include "ui/items/cells/DispatcherObserver.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/views/ITimerComponent.h"
#include "util/views/ValueProviderBehaviour.h"
#include "values/Duration.h"

namespace TimerView {

class TimerDurationProviderBehavior final
    : public ItemsView::DispatcherObserver<TimerDurationProviderBehavior,
                                           ProjectUtils::ValueProviderBehaviour<ProjectUtils::Duration>>,
      public ITimerComponent {
public:
    void SetTimer(TimerPtr timer) override;
    // Zero stands for no timer as well as an inactive one, so listeners cannot tell the two apart
    // by this value.
    ProjectUtils::Duration GetValue() override {
        return m_Timer != nullptr && m_Timer->IsActive() ? m_Timer->PeriodsRemain()
                                                         : ProjectUtils::Duration::Zero;
    }

private:
    TimerPtr m_Timer;
};

}  // namespace TimerView
