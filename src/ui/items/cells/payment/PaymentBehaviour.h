#pragma once

#include "engine/Behaviour.h"
#include "ui/items/model/Payment.h"

namespace ItemsView {

// Prints one payment in a cell.
class PaymentBehaviour : public engine::Behaviour {
public:
    virtual void SetPayment(const Payment& payment) = 0;
};

}  // namespace ItemsView
