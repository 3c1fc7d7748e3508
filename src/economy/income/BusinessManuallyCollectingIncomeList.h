#pragma once

#include "economy/income/BaseBusinessIncomeList.h"

namespace BusinessSystem {

// The counterpart of the auto-collecting list: the businesses run by hand. Not bound either.
class BusinessManuallyCollectingIncomeList final : public BaseBusinessIncomeList {
public:
    using BaseBusinessIncomeList::BaseBusinessIncomeList;
    PaymentsSystem::PaymentType Type() const override { return PaymentsSystem::PaymentType::OtherIncome; }

private:
    bool Accepts(const Business& business) const override {
        const auto& booster = Manager().BusinessBooster();
        return business.IsCompleted() && !business.IsAutoCollecting() &&
               !(booster && booster->HasAutoCollectBooster());
    }
};

}  // namespace BusinessSystem
