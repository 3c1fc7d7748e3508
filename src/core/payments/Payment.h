/*
 * Holds one payment with its amount before and after the booster. The figures are plain copies
 * made at construction, so changing BaseValue or Booster later does not update Value.
 */
#pragma once

#include <string>

#include "core/payments/IPayment.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentType.h"

namespace PaymentsSystem {

// A row of the payments screens.
struct Payment {
    PaymentType Type = PaymentType::Expenses;
    std::string Name;
    std::string Category;
    // Declared ahead of Value because members are initialised in declaration order and a
    // constructor computes Value from it.
    ProjectUtils::BigNumber BaseValue;
    // Always BaseValue times Booster.
    ProjectUtils::BigNumber Value;
    double Booster = 1.0;
    // Null unless the row was built from a listed payment.
    PaymentPtr OriginalPayment;

    Payment() = default;
    Payment(const IPaymentsList& source, PaymentPtr payment, double booster);
    Payment(PaymentType type, std::string name, std::string category, ProjectUtils::BigNumber baseValue,
            double booster);
};

}  // namespace PaymentsSystem
