#pragma once

#include <cstdint>

namespace StoreItemsIntegration {

enum class ItemStatus : std::int32_t {
    // A paid item whose product has not arrived.
    Loading = 0,
    Ready = 1,
    Bought = 2,
    Locked = 3,
    // A coins item the balance cannot pay.
    NotAvailable = 4,
};

}  // namespace StoreItemsIntegration
