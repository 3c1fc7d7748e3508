#pragma once

#include <memory>
#include <string>

#include "core/items/Inventory.h"
#include "ui/items/timers/CategoryTimer.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/ITimerFactory.h"

namespace TimerView {

// The held item of the category with the most time left; the first wins a tie.
class LongestCategoryTimer final : public CategoryTimer {
public:
    LongestCategoryTimer(std::shared_ptr<ITimerFactory> timerFactory,
                         std::shared_ptr<const GameCore::Inventory> inventory, std::string category);

protected:
    TimerPtr GetCurrentTimer(const TimerPtr& prevTimer) override;

private:
    std::shared_ptr<ITimerFactory> m_TimerFactory;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::string m_Category;
};

}  // namespace TimerView
