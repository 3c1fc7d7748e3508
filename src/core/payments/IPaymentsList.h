#pragma once

#include <string>
#include <vector>

#include "core/payments/IPayment.h"
#include "core/payments/PaymentType.h"
#include "values/BigNumber.h"

namespace PaymentsSystem {

// A source of recurring payments of one type and category.
class IPaymentsList {
public:
    virtual ~IPaymentsList() = default;
    virtual PaymentType Type() const = 0;
    virtual const std::string& Category() const = 0;
    // The current total of one month.
    virtual ProjectUtils::BigNumber GetTotalValue() const = 0;
    virtual std::vector<PaymentPtr> GetPayments() const = 0;
};

}  // namespace PaymentsSystem
