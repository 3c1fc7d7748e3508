#pragma once

#include "economy/income/BaseBusinessIncomeList.h"

namespace BusinessSystem {

// Every bought business, apart from the monthly settlement: the list the game binds.
class BusinessFullIncomeList final : public BaseBusinessIncomeList {
public:
    using BaseBusinessIncomeList::BaseBusinessIncomeList;
    PaymentsSystem::PaymentType Type() const override { return PaymentsSystem::PaymentType::OtherIncome; }

private:
    bool Accepts(const Business& business) const override { return business.IsCompleted(); }
};

}  // namespace BusinessSystem
