/*
 * Lets the payments code read a recurring payment without knowing where it comes from.
 * Implementations are passed around as shared pointers to const, so a holder can read a payment
 * but not change it.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/items/GameDate.h"
#include "values/BigNumber.h"

namespace PaymentsSystem {

// One recurring payment.
class IPayment {
public:
    virtual ~IPayment() = default;
    virtual const std::string& Name() const = 0;
    virtual GameCore::GameDate SinceDate() const = 0;
    virtual std::chrono::days Period() const = 0;
    // The amount of one period.
    virtual ProjectUtils::BigNumber GetValue() const = 0;
};

using PaymentPtr = std::shared_ptr<const IPayment>;

}  // namespace PaymentsSystem
