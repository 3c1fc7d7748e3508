#pragma once

#include <memory>
#include <string>

#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "ui/items/timers/ISpeedUp.h"
#include "ui/items/timers/ITimer.h"
#include "values/Duration.h"

namespace TimerView {

// The item cooldown of one item, to the second. Its speed-up ends the cooldown now: the item is
// taken with the coins held for it, never just dropped.
class CoreItemCooldownTimer final : public ITimer, public ISpeedUp {
public:
    CoreItemCooldownTimer(std::string itemName, std::shared_ptr<const ItemsCooldown::Cooldown> cooldown,
                          std::shared_ptr<ItemsCooldown::CooldownController> controller);

    // While the running cooldown is this item's, even once its time is up.
    bool IsActive() const override;
    // Whole seconds; zero once the time is up.
    ProjectUtils::Duration PeriodsRemain() const override;
    bool IsAvailable() const override { return IsActive(); }
    // Nothing without a controller to take the item.
    void Activate() override;

private:
    std::string m_ItemName;
    std::shared_ptr<const ItemsCooldown::Cooldown> m_Cooldown;
    std::shared_ptr<ItemsCooldown::CooldownController> m_Controller;
};

}  // namespace TimerView
