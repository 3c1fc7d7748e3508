#pragma once

#include <memory>

#include "ui/items/baseviews/IItemComponent.h"
#include "ui/items/payments/lines/IPayment.h"
#include "ui/items/payments/lines/PaymentsFormatterBehaviour.h"

namespace PaymentsView {

// The boosted amount of the line: value times multiplier, 0 without a line.
class PaymentValueBehaviour final : public PaymentsFormatterBehaviour,
                                    public BaseItemsView::IItemComponent<IPayment> {
public:
    void SetItem(std::shared_ptr<const IPayment> payment) override;
};

}  // namespace PaymentsView
