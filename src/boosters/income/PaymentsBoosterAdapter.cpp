/*
 * Ties one payments category to the income boosters, and asserts at construction that the category
 * is named and the boosters are there.
 */
#include "boosters/income/PaymentsBoosterAdapter.h"

#include "values/Assert.h"

namespace GameBoosters {

PaymentsBoosterAdapter::PaymentsBoosterAdapter(std::string category,
                                               std::shared_ptr<const IncomeBooster> incomeBooster)
    : m_Category(std::move(category)), m_IncomeBooster(std::move(incomeBooster)) {
    DebugUtils::Assert::IsFalse(m_Category.empty());
    DebugUtils::Assert::IsNotNull(m_IncomeBooster);
}

}  // namespace GameBoosters
