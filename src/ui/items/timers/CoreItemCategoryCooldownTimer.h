/*
 * Declares the category timer that follows the shared cooldown. It holds what the choice needs:
 * the cooldown for the item name, the library for that item's category and the factory for the
 * timer itself.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/catalogue/InventoryLibrary.h"
#include "core/cooldown/Cooldown.h"
#include "ui/items/timers/CategoryTimer.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/ITimerFactory.h"

namespace TimerView {

// The running cooldown when its item is of one of the categories.
class CoreItemCategoryCooldownTimer final : public CategoryTimer {
public:
    CoreItemCategoryCooldownTimer(std::shared_ptr<ITimerFactory> timerFactory,
                                  std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                  std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
                                  std::vector<std::string> categories);

protected:
    // Ignores the previous timer, since the cooldown's present item alone decides; null means no
    // timer.
    TimerPtr GetCurrentTimer(const TimerPtr& prevTimer) override;

private:
    std::shared_ptr<ITimerFactory> m_TimerFactory;
    std::shared_ptr<const CoreItems::InventoryLibrary> m_Library;
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
    // Duplicates in the given list collapse here.
    std::set<std::string, std::less<>> m_Categories;
};

}  // namespace TimerView
