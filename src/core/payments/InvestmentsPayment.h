#pragma once

#include <string>

#include "core/payments/IPayment.h"

namespace PaymentsSystem {

// The recurring payment of an owned investment, as the investments feature lists it; the payments
// screens show it under the investment's own category.
class InvestmentsPayment : public IPayment {
public:
    virtual const std::string& InvestmentCategory() const = 0;
};

}  // namespace PaymentsSystem
