#pragma once

#include "ui/items/baseviews/ItemIconBehaviour.h"
#include "ui/items/payments/lines/IPayment.h"

namespace PaymentsView {

using PaymentIconBehaviour = BaseItemsView::ItemIconBehaviour<IPayment>;

}  // namespace PaymentsView
