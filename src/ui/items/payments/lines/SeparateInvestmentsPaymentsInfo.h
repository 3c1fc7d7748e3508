#pragma once

#include <string>
#include <vector>

#include "core/payments/Payment.h"
#include "core/payments/PaymentsList.h"
#include "ui/items/payments/lines/PaymentsListAdapter.h"

namespace PaymentsView {

// Every investment on a line of its own, under the investment's own category.
class SeparateInvestmentsPaymentsInfo final : public PaymentsListAdapter::IPaymentsInfo {
public:
    std::vector<std::string> GetAccumulatingCategories() const override { return {}; }
    std::string GetCategory(const PaymentsSystem::Payment& payment) const override;
};

}  // namespace PaymentsView
