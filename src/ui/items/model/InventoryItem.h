/*
 * Declares what a cell can ask of an item; a subclass must answer for the state, and the rest
 * defaults to nothing to show.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ui/items/model/Item.h"
#include "ui/items/model/Payment.h"
#include "ui/items/requirements/IRequirement.h"
#include "ui/items/timers/ISpeedUp.h"
#include "ui/items/timers/ITimer.h"

namespace ItemsView {

// An item that can be taken and held; its answers are read live at every refresh.
class InventoryItem : public Item {
public:
    enum class State : std::int32_t {
        Locked = 0,
        Available = 1,
        NotAvailable = 2,
        Active = 3,
        SpeedUp = 4,
        Premium = 5
    };

    using Item::Item;

    // One state is given, so an implementation must rank conditions that can hold together, such
    // as held and speeding up.
    virtual State GetState() const = 0;
    virtual std::vector<RequirementsView::RequirementPtr> GetRequirements() const { return {}; }
    virtual bool IsHidden() const { return false; }
    virtual std::shared_ptr<TimerView::ITimer> Timer() const { return nullptr; }
    virtual std::shared_ptr<TimerView::ISpeedUp> SpeedUp() const { return nullptr; }
    virtual Payment GetPayment() const { return Payment::Free; }
};

}  // namespace ItemsView
