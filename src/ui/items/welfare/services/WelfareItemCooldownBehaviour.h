/*
 * Links a service's cell to its timer views. It has no per-frame check of its own and acts when
 * SetItem or UpdateView is called.
 */
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/timers/ITimer.h"
#include "ui/items/welfare/services/IWelfareItem.h"
#include "util/views/IUpdateComponent.h"

namespace WelfareView {

// Hands the service's cooldown to the timer views under it.
class WelfareItemCooldownBehaviour final : public engine::Behaviour,
                                           public BaseItemsView::IItemComponent<IWelfareItem>,
                                           public ProjectUtils::IUpdateComponent {
public:
    void SetItem(std::shared_ptr<const IWelfareItem> item) override;
    // Sends the stored timer again without asking the service for a new one.
    void UpdateView(bool animated) override;

private:
    // The timer is kept, not the service; null without a service or when the service gives no
    // cooldown.
    std::shared_ptr<TimerView::ITimer> m_Timer;
};

}  // namespace WelfareView
