/*
 * Shows a payment's description as the row's title; an empty description gives an empty text.
 */
#pragma once

#include <string>

#include "ui/items/baseviews/ItemTextBehaviour.h"
#include "ui/items/payments/lines/IPayment.h"

namespace PaymentsView {

class PaymentTextBehaviour final : public BaseItemsView::ItemTextBehaviour<IPayment> {
protected:
    std::string GetText(const IPayment& payment) const override { return payment.Description(); }
};

}  // namespace PaymentsView
