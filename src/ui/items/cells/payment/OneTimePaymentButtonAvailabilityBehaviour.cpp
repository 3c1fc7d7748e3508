/*
 * Compares the one-time part with the balance and raises the result on each payment.
 */
#include "ui/items/cells/payment/OneTimePaymentButtonAvailabilityBehaviour.h"

namespace ItemsView {

void OneTimePaymentButtonAvailabilityBehaviour::SetPayment(const Payment& payment) {
    m_OnValueChanged.Invoke(IsAvailable(payment));
}

bool OneTimePaymentButtonAvailabilityBehaviour::IsAvailable(const Payment& payment) const {
    // Without a balance the result is false.
    return m_Balance != nullptr && !m_Balance->IsEnough(payment.OneTimePart.Value);
}

}  // namespace ItemsView
