#pragma once

#include "economy/income/BaseBusinessIncomeList.h"

namespace BusinessSystem {

// For a chain whose runs follow the calendar: the auto-collecting businesses join the monthly
// settlement. Not bound while they do not.
class BusinessAutoCollectingIncomeList final : public BaseBusinessIncomeList {
public:
    using BaseBusinessIncomeList::BaseBusinessIncomeList;
    PaymentsSystem::PaymentType Type() const override { return PaymentsSystem::PaymentType::MonthlyIncome; }

private:
    bool Accepts(const Business& business) const override {
        return business.IsCompleted() && business.IsAutoCollecting();
    }
};

}  // namespace BusinessSystem
