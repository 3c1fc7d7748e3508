#pragma once

#include <string>
#include <utility>

#include "ui/items/model/InventoryItem.h"
#include "ui/items/model/Payment.h"

namespace ItemsView {

// A fixed state and payment; the rest as the base gives.
class SimpleInventoryItem final : public InventoryItem {
public:
    SimpleInventoryItem(std::string name, std::string category, State state, Payment payment)
        : InventoryItem(std::move(name), std::move(category)), m_State(state), m_Payment(payment) {}

    State GetState() const override { return m_State; }
    Payment GetPayment() const override { return m_Payment; }

private:
    State m_State;
    Payment m_Payment;
};

}  // namespace ItemsView
