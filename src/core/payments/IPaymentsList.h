#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/ICurrentDate.h"
#include "core/items/ItemsCategories.h"
#include "values/BigNumber.h"

namespace PaymentsSystem {

enum class PaymentType : std::int32_t {
    // Costs paid every month.
    Expenses = 0,
    // Paid with the monthly settlement.
    MonthlyIncome = 1,
    // Earned on periods of its own and collected outside the settlement.
    OtherIncome = 2,
};

struct PaymentsCategory {
    // The expense categories are the item categories themselves, and so are these incomes'.
    static constexpr std::string_view Job = ItemsDefinition::ItemsCategory::Job;
    static constexpr std::string_view Business = ItemsDefinition::ItemsCategory::Business;
    static constexpr std::string_view Investment = ItemsDefinition::ItemsCategory::Investment;
    static constexpr const char* Pets = "Pets";
};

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

class IPaymentsBooster {
public:
    virtual ~IPaymentsBooster() = default;
    virtual const std::string& Category() const = 0;
    virtual double GetMultiplier() const = 0;
};

}  // namespace PaymentsSystem
