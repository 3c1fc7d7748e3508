#pragma once

#include "engine/Component.h"
#include "ui/items/model/Payment.h"

namespace ItemsView {

// Prints one payment in a cell.
class PaymentBehaviour : public engine::Behaviour {
public:
    virtual void SetPayment(const Payment& payment) = 0;
};

}  // namespace ItemsView
