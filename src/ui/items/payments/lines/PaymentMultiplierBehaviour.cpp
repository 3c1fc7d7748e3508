/*
 * Shows a payment's booster as a whole number and hides its object when there is no boost to show.
 */
#include "ui/items/payments/lines/PaymentMultiplierBehaviour.h"

namespace PaymentsView {

void PaymentMultiplierBehaviour::SetItem(std::shared_ptr<const IPayment> payment) {
    const double multiplier = payment != nullptr ? payment->Multiplier() : 0.0;
    // Cuts the fraction, so 1.9 hides the object and 2.5 shows 2; zero, negative and null give 0.
    const auto whole = multiplier > 0.0 ? static_cast<std::uint32_t>(multiplier) : 0u;
    GetGameObject().SetActive(whole > 1);
    if (whole > 1) {
        UpdateText(whole);
    }
}

}  // namespace PaymentsView
