#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/payments/IPaymentsBooster.h"
#include "di/Deps.h"

namespace PaymentsSystem {

// The income multipliers by category; 1 for a category without a booster.
class IncomeBooster {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IPaymentsBooster>>>;

    // One booster per category: a second one of a category is refused with a log line.
    explicit IncomeBooster(const std::vector<std::shared_ptr<IPaymentsBooster>>& boosters);

    double GetMultiplier(std::string_view category) const;

private:
    std::map<std::string, std::shared_ptr<IPaymentsBooster>, std::less<>> m_Boosters;
};

}  // namespace PaymentsSystem
