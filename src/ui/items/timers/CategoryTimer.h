/*
 * A timer that stands in for whichever timer its subclass picks, and a factory that returns itself
 * for every name. Holders keep one pointer while the timer behind it changes. Until Update first
 * finds one, it is inactive with zero time left.
 */
#pragma once

#include <memory>
#include <string_view>

#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/ITimerFactory.h"
#include "values/Duration.h"

namespace TimerView {

// "The" timer of a category, chosen again on every update post.
class CategoryTimer : public ITimer,
                      public ITimerFactory,
                      public std::enable_shared_from_this<CategoryTimer> {
public:
    void Update() { m_CurrentTimer = GetCurrentTimer(m_CurrentTimer); }
    // Needs an object already owned by a shared_ptr; otherwise shared_from_this throws.
    TimerPtr Create(std::string_view) override { return shared_from_this(); }

    bool IsActive() const override { return m_CurrentTimer != nullptr && m_CurrentTimer->IsActive(); }
    ProjectUtils::Duration PeriodsRemain() const override {
        return m_CurrentTimer ? m_CurrentTimer->PeriodsRemain() : ProjectUtils::Duration::Zero;
    }
    const TimerPtr& CurrentTimer() const { return m_CurrentTimer; }

protected:
    virtual TimerPtr GetCurrentTimer(const TimerPtr& prevTimer) = 0;

private:
    TimerPtr m_CurrentTimer;
};

}  // namespace TimerView
