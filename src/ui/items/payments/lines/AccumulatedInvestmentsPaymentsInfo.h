/*
 * Describes a payments list in which the investments share one line, while a payment's own
 * category chooses its icon.
 */
#pragma once

#include <string>
#include <vector>

#include "core/payments/IPaymentsList.h"
#include "core/payments/Payment.h"
#include "core/payments/PaymentsCategory.h"
#include "core/payments/PaymentsList.h"
#include "ui/items/payments/lines/PaymentsListAdapter.h"

namespace PaymentsView {

// The investments on one line.
class AccumulatedInvestmentsPaymentsInfo final : public PaymentsListAdapter::IPaymentsInfo {
public:
    // PaymentsListAdapter::GetIncome() merges the incomes of each category named here; expenses
    // are not merged.
    std::vector<std::string> GetAccumulatingCategories() const override {
        return {std::string(PaymentsSystem::PaymentsCategory::Investment)};
    }
    std::string GetCategory(const PaymentsSystem::Payment& payment) const override {
        return payment.Category;
    }
};

}  // namespace PaymentsView
