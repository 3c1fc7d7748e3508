#pragma once

#include "ui/items/baseviews/ItemsListBehaviour.h"
#include "ui/items/payments/lines/IPayment.h"

namespace PaymentsView {

// The lines of one list, one object per payment.
class PaymentsListBehaviour final : public BaseItemsView::ItemsListBehaviour<IPayment> {};

}  // namespace PaymentsView
