#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/items/GameDate.h"
#include "core/items/activation/PrevPaymentCalculator.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/IncomeBooster.h"
#include "core/payments/Payment.h"
#include "di/Deps.h"

namespace PaymentsSystem {

// Every recurring flow of coins: the current monthly sums, the exact sum of a month just ended,
// and the average that also counts incomes paid on other periods. Costs are never boosted.
class PaymentsList {
public:
    using Inject =
        di::Deps<std::vector<std::shared_ptr<IPaymentsList>>, IncomeBooster, GameCore::PrevPaymentCalculator>;

    // A second income source of one type and category is refused with a log line.
    PaymentsList(const std::vector<std::shared_ptr<IPaymentsList>>& sources,
                 std::shared_ptr<IncomeBooster> incomeBooster,
                 std::shared_ptr<GameCore::PrevPaymentCalculator> prevPaymentCalculator);

    ProjectUtils::BigNumber GetMonthlyIncome(bool allowBooster) const;
    ProjectUtils::BigNumber GetMonthlyExpenses() const;
    // Negative when the costs exceed the incomes.
    ProjectUtils::BigNumber GetTotalMonthlyIncome(bool allowBooster) const;
    ProjectUtils::BigNumber GetMonthlyIncome(std::string_view category, bool allowBooster) const;
    ProjectUtils::BigNumber GetFullIncome(std::string_view category, bool allowBooster) const;
    double GetIncomeBooster(std::string_view category) const;

    std::vector<Payment> GetMonthlyIncomeList() const;
    std::vector<Payment> GetMonthlyExpensesList() const;

    // The month that contains `date` (the settlement passes its last day), pro rata by the days
    // each payment ran. Consumes the records of replaced items, so only the monthly settlement
    // calls these, once a month.
    ProjectUtils::BigNumber GetExactTotalMonthlyIncome(GameCore::GameDate date, bool allowBooster);
    ProjectUtils::BigNumber GetExactMonthlyIncome(GameCore::GameDate date, bool allowBooster);
    ProjectUtils::BigNumber GetExactMonthlyExpenses(GameCore::GameDate date);

    ProjectUtils::BigNumber GetAverageMonthlyIncome(bool allowBooster) const;
    // One category's share of the average: its monthly source as it stands, and its other income
    // counted per month (a run of 100 every 10 days is 300 a month).
    ProjectUtils::BigNumber GetAverageMonthlyIncome(std::string_view category, bool allowBooster) const;
    ProjectUtils::BigNumber GetAverageTotalMonthlyIncome(bool allowBooster) const;

private:
    using SourceMap = std::vector<std::shared_ptr<IPaymentsList>>;

    double Booster(const IPaymentsList& source, bool allowBooster) const;
    ProjectUtils::BigNumber GetExactValue(const IPaymentsList& source, GameCore::GameDate date);
    static const IPaymentsList* Find(const SourceMap& sources, std::string_view category);
    // The source's payments counted per 30 days, unboosted.
    static ProjectUtils::BigNumber GetAverageMonthlyValue(const IPaymentsList& source);

    std::vector<std::shared_ptr<IPaymentsList>> m_Expenses;
    // In the order each category was first given.
    SourceMap m_MonthlyIncome;
    SourceMap m_OtherIncome;
    std::shared_ptr<GameCore::PrevPaymentCalculator> m_PrevPaymentCalculator;
    std::shared_ptr<IncomeBooster> m_IncomeBooster;
};

}  // namespace PaymentsSystem
