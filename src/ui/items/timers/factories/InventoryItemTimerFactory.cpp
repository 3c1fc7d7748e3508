/*
 * Makes a cooldown timer for whatever item it is given, cooling or not; the timer itself tells
 * whether the running cooldown is its own.
 */
#include "ui/items/timers/factories/InventoryItemTimerFactory.h"

#include "ui/items/timers/CoreItemCooldownTimer.h"
#include "values/Assert.h"

namespace TimerView {

InventoryItemTimerFactory::InventoryItemTimerFactory(
    std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
    std::shared_ptr<ItemsCooldown::CooldownController> controller)
    : m_Cooldown(std::move(cooldown)), m_Controller(std::move(controller)) {
    // Only the cooldown is required. The controller may be null, and the speed-up then does
    // nothing.
    DebugUtils::Assert::IsNotNull(m_Cooldown);
}

TimerPtr InventoryItemTimerFactory::Create(const GameItemsSettings::Item& item) {
    return std::make_shared<CoreItemCooldownTimer>(item.Name, m_Cooldown, m_Controller);
}

}  // namespace TimerView
