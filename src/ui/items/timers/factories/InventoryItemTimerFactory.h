/*
 * Gives one cooldown and one controller to all the timers it makes.
 */
#pragma once

#include <memory>

#include "core/catalogue/settings/Item.h"
#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/timers/factories/IItemTimerFactory.h"

namespace TimerView {

class InventoryItemTimerFactory final : public IItemTimerFactory {
public:
    // The controller may be null, the cooldown may not.
    InventoryItemTimerFactory(std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
                              std::shared_ptr<ItemsCooldown::CooldownController> controller);
    // Does not return null: an item that is not cooling gets an inactive timer.
    TimerPtr Create(const GameItemsSettings::Item& item) override;

private:
    // Const, as timers only read it; ending a cooldown goes through the controller.
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
    std::shared_ptr<ItemsCooldown::CooldownController> m_Controller;
};

}  // namespace TimerView
