/*
 * Shows a payment's amount with its booster applied, so -50 with booster 2 becomes -100.
 */
#include "ui/items/payments/lines/PaymentValueBehaviour.h"

#include "values/BigNumber.h"

namespace PaymentsView {

void PaymentValueBehaviour::SetItem(std::shared_ptr<const IPayment> payment) {
    UpdateText(payment != nullptr ? payment->Value() * payment->Multiplier() : ProjectUtils::BigNumber::Zero);
}

}  // namespace PaymentsView
