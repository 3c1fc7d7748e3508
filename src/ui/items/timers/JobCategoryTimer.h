/*
 * Narrows CategoryTimer to jobs by overriding just the choice of the current timer; the rest comes
 * from the base.
 */
#pragma once

#include <memory>

#include "core/catalogue/settings/Library.h"
#include "core/queries/NextJobDetector.h"
#include "ui/items/timers/CategoryTimer.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/IItemTimerFactory.h"

namespace TimerView {

// The months until the current job opens the next one.
class JobCategoryTimer final : public CategoryTimer {
public:
    // None of the three may be null; the constructor asserts each.
    JobCategoryTimer(std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
                     std::shared_ptr<IItemTimerFactory> timerFactory,
                     std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector);

protected:
    // Null when there is no current job, no record for it, or the factory makes no timer.
    TimerPtr GetCurrentTimer(const TimerPtr& prevTimer) override;

private:
    std::shared_ptr<const GameItemsSettings::Library> m_ItemsLibrary;
    std::shared_ptr<IItemTimerFactory> m_TimerFactory;
    // Asked on each choice, so a change of job needs no notice here.
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
};

}  // namespace TimerView
