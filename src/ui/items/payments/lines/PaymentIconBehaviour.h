#pragma once

#include "ui/items/generic/ItemIconBehaviour.h"
#include "ui/items/payments/lines/IPayment.h"

namespace PaymentsView {

using PaymentIconBehaviour = BaseItemsView::ItemIconBehaviour<IPayment>;

}  // namespace PaymentsView
