#pragma once

#include <memory>

#include "core/cooldown/Cooldown.h"
#include "core/cooldown/CooldownController.h"
#include "core/cooldown/CooldownInfo.h"
#include "core/cooldown/IDurationInfo.h"
#include "di/Deps.h"
#include "ui/items/model/Item.h"

namespace ItemsViewIntegration {

// The one item cooldown as a tap sees it.
class ActivationCooldown {
public:
    using Inject = di::Deps<ItemsCooldown::CooldownController, ItemsCooldown::CooldownInfo,
                            ItemsCooldown::IDurationInfo>;
    ActivationCooldown(std::shared_ptr<ItemsCooldown::CooldownController> cooldown,
                       std::shared_ptr<const ItemsCooldown::CooldownInfo> info,
                       std::shared_ptr<const ItemsCooldown::IDurationInfo> duration);

    // The item's category cools down and the item's wait is not 0.
    bool HasCooldown(const ItemsView::Item& item) const;
    // HasCooldown, and some item (any) is cooling down now.
    bool IsActive(const ItemsView::Item& item) const;
    // Refused by the controller while a cooldown runs, without a clock, or short of the price.
    void StartCooldown(const ItemsView::Item& item);

private:
    std::shared_ptr<ItemsCooldown::CooldownController> m_Cooldown;
    std::shared_ptr<const ItemsCooldown::CooldownInfo> m_Info;
    std::shared_ptr<const ItemsCooldown::IDurationInfo> m_Duration;
};

}  // namespace ItemsViewIntegration
