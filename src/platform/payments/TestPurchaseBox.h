#pragma once

#include "platform/payments/StandInStore.h"

namespace StoreItemsIntegration {

// The window's answer for the stand-in payments: a message box that says nothing is charged,
// with Buy, Cancel and Fail. Without a window (or when the box cannot show) it is a cancel.
class TestPurchaseBox {
public:
    static void Ask(const IProduct& product, const std::function<void(StandInStore::Outcome)>& answer);
};

}  // namespace StoreItemsIntegration
