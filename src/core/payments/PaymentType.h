#pragma once

#include <cstdint>

namespace PaymentsSystem {

enum class PaymentType : std::int32_t {
    // Costs paid every month.
    Expenses = 0,
    // Paid with the monthly settlement.
    MonthlyIncome = 1,
    // Earned on periods of its own and collected outside the settlement.
    OtherIncome = 2,
};

}  // namespace PaymentsSystem
