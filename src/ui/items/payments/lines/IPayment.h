#pragma once

#include <memory>
#include <string>

#include "values/BigNumber.h"

namespace PaymentsView {

// One line of the payments lists.
class IPayment {
public:
    virtual ~IPayment() = default;
    // Chooses the icon.
    virtual const std::string& Category() const = 0;
    // The title; empty when the item has none.
    virtual const std::string& Description() const = 0;
    // The amount before the booster, negative for an expense.
    virtual ProjectUtils::BigNumber Value() const = 0;
    virtual double Multiplier() const = 0;
};

using PaymentPtr = std::shared_ptr<const IPayment>;

}  // namespace PaymentsView
