#pragma once

#include <memory>
#include <string>

#include "boosters/income/IncomeBooster.h"
#include "core/payments/IPaymentsBooster.h"

namespace GameBoosters {

// Doubles a payments category's income while one of its boosters runs.
class PaymentsBoosterAdapter final : public PaymentsSystem::IPaymentsBooster {
public:
    PaymentsBoosterAdapter(std::string category, std::shared_ptr<const IncomeBooster> incomeBooster);

    const std::string& Category() const override { return m_Category; }
    double GetMultiplier() const override { return m_IncomeBooster->IsActive(m_Category) ? 2.0 : 1.0; }

private:
    std::string m_Category;
    std::shared_ptr<const IncomeBooster> m_IncomeBooster;
};

}  // namespace GameBoosters
