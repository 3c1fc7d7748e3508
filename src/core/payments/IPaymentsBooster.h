/*
 * The interface of a multiplier for one payment category, which IncomeBooster looks up by that
 * category.
 */
#pragma once

#include <string>

namespace PaymentsSystem {

class IPaymentsBooster {
public:
    virtual ~IPaymentsBooster() = default;
    virtual const std::string& Category() const = 0;
    virtual double GetMultiplier() const = 0;
};

}  // namespace PaymentsSystem
