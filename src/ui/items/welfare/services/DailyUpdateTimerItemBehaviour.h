#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Behaviour.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "ui/items/timers/ITimer.h"

namespace ItemsView {

// Hands the service's cooldown to the timer views below it whenever it starts, ends or ticks.
class DailyUpdateTimerItemBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    void SetItem(ItemPtr item) override;

protected:
    void Update(float deltaTime) override;

private:
    void Check();

    std::shared_ptr<TimerView::ITimer> m_Timer;
    // The remaining period count last handed on; none without a timer.
    std::optional<std::uint32_t> m_CurrentValue;
};

}  // namespace ItemsView
