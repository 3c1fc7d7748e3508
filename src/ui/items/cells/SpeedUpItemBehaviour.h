#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "ui/items/timers/ISpeedUp.h"

namespace ItemsView {

// The hook of a cell's speed-up button.
class SpeedUpItemBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    void SetItem(ItemPtr item) override;
    void SpeedUp();
    // For a confirmation: only a yes speeds up.
    void SpeedUp(bool result);

private:
    std::shared_ptr<TimerView::ISpeedUp> m_SpeedUp;
};

}  // namespace ItemsView
