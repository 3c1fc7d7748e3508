/*
 * Sorts the payment sources by type once, at construction, and computes each sum from them on
 * demand. Three views share the sources: the current monthly totals, the pro rata month used by
 * the settlement, and the average that spreads other periods over 30 days. Boosters multiply a
 * source's sum by category and touch incomes only. The exact view alone changes state, since it
 * takes the records of replaced items from the calculator, so it cannot be repeated with the same
 * result.
 */
#include "core/payments/PaymentsList.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "core/items/GameDate.h"
#include "core/items/activation/PrevPaymentCalculator.h"
#include "core/loop/GameDates.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/IncomeBooster.h"
#include "core/payments/Payment.h"
#include "core/payments/PaymentType.h"
#include "engine/Log.h"
#include "values/Assert.h"

namespace PaymentsSystem {

using GameCore::GameDate;
using ProjectUtils::BigNumber;

PaymentsList::PaymentsList(const std::vector<std::shared_ptr<IPaymentsList>>& sources,
                           std::shared_ptr<IncomeBooster> incomeBooster,
                           std::shared_ptr<GameCore::PrevPaymentCalculator> prevPaymentCalculator)
    : m_PrevPaymentCalculator(std::move(prevPaymentCalculator)), m_IncomeBooster(std::move(incomeBooster)) {
    DebugUtils::Assert::IsNotNull(m_IncomeBooster);
    for (const auto& source : sources) {
        // Null sources are dropped here, so the loops below can dereference without a check.
        if (!source) {
            continue;
        }
        switch (source->Type()) {
            case PaymentType::Expenses:
                // Expense sources may share a category, and all of them are summed. Only incomes
                // are looked up by category, so only they have to be unique.
                m_Expenses.push_back(source);
                break;
            case PaymentType::MonthlyIncome:
            case PaymentType::OtherIncome: {
                SourceMap& map =
                    source->Type() == PaymentType::MonthlyIncome ? m_MonthlyIncome : m_OtherIncome;
                // The check covers one map, so a category may have both a monthly and an other
                // income; GetFullIncome adds the two.
                if (Find(map, source->Category()) != nullptr) {
                    engine::Log::Error("PaymentsList: a second income source of category " +
                                       source->Category() + " is ignored");
                } else {
                    map.push_back(source);
                }
                break;
            }
        }
    }
}

// A linear search that returns null for an unknown category. The pointer is borrowed from the map,
// which keeps the source alive.
const IPaymentsList* PaymentsList::Find(const SourceMap& sources, std::string_view category) {
    for (const auto& source : sources) {
        if (source->Category() == category) {
            return source.get();
        }
    }
    return nullptr;
}

double PaymentsList::Booster(const IPaymentsList& source, bool allowBooster) const {
    return allowBooster && m_IncomeBooster ? m_IncomeBooster->GetMultiplier(source.Category()) : 1.0;
}

BigNumber PaymentsList::GetMonthlyIncome(bool allowBooster) const {
    BigNumber sum;
    for (const auto& source : m_MonthlyIncome) {
        sum += source->GetTotalValue() * Booster(*source, allowBooster);
    }
    return sum;
}

BigNumber PaymentsList::GetMonthlyExpenses() const {
    BigNumber sum;
    for (const auto& source : m_Expenses) {
        sum += source->GetTotalValue();
    }
    return sum;
}

BigNumber PaymentsList::GetTotalMonthlyIncome(bool allowBooster) const {
    return GetMonthlyIncome(allowBooster) - GetMonthlyExpenses();
}

BigNumber PaymentsList::GetMonthlyIncome(std::string_view category, bool allowBooster) const {
    const IPaymentsList* source = Find(m_MonthlyIncome, category);
    return source == nullptr ? BigNumber() : source->GetTotalValue() * Booster(*source, allowBooster);
}

// Adds the other income as one run of its own period, without converting it to a month: 100 every
// 10 days counts as 100 here, but as 300 in GetAverageMonthlyIncome.
BigNumber PaymentsList::GetFullIncome(std::string_view category, bool allowBooster) const {
    BigNumber sum;
    if (const IPaymentsList* monthly = Find(m_MonthlyIncome, category)) {
        sum += monthly->GetTotalValue();
    }
    if (const IPaymentsList* other = Find(m_OtherIncome, category)) {
        sum += other->GetTotalValue();
    }
    return allowBooster ? sum * GetIncomeBooster(category) : sum;
}

double PaymentsList::GetIncomeBooster(std::string_view category) const {
    return m_IncomeBooster ? m_IncomeBooster->GetMultiplier(category) : 1.0;
}

std::vector<Payment> PaymentsList::GetMonthlyIncomeList() const {
    std::vector<Payment> rows;
    for (const auto& source : m_MonthlyIncome) {
        // The rows carry the booster unconditionally, so they match GetMonthlyIncome(true) and not
        // the unboosted sum.
        const double booster = GetIncomeBooster(source->Category());
        for (auto& payment : source->GetPayments()) {
            rows.emplace_back(*source, std::move(payment), booster);
        }
    }
    return rows;
}

std::vector<Payment> PaymentsList::GetMonthlyExpensesList() const {
    std::vector<Payment> rows;
    for (const auto& source : m_Expenses) {
        for (auto& payment : source->GetPayments()) {
            rows.emplace_back(*source, std::move(payment), 1.0);
        }
    }
    return rows;
}

// Adds two parts for each payment: what an item it replaced still owes for this month, and the
// payment's own share for the days it ran. The result is unboosted; the income caller multiplies
// it afterwards.
BigNumber PaymentsList::GetExactValue(const IPaymentsList& source, GameDate date) {
    const double daysInMonth = GameCore::GameDates::DaysInMonth(date);
    const auto dayOfMonth = static_cast<std::int64_t>(GameCore::GameDates::Day(date));
    BigNumber sum;
    for (const auto& payment : source.GetPayments()) {
        if (m_PrevPaymentCalculator) {
            // Asked before the date test below, so the replaced item's days are charged even if
            // the new payment has not yet run a day.
            sum += m_PrevPaymentCalculator->GetPaymentValue(payment->Name(), payment->SinceDate(), date);
        }
        // The start day itself is not counted, and a payment that starts on or after the date adds
        // nothing.
        if (date > payment->SinceDate()) {
            const std::int64_t ran = GameCore::GameDates::DaysBetween(payment->SinceDate(), date).count();
            // Capped at the day of the month, so days from earlier months are not charged again.
            // For 300 a month settled on 30 June, a start on 11 June gives 19 days and 190, while
            // 20 May gives 41 days, cut to 30, and the full 300.
            const auto days = static_cast<double>(std::min(ran, dayOfMonth));
            sum += payment->GetValue() * days / daysInMonth;
        }
    }
    return sum;
}

BigNumber PaymentsList::GetExactMonthlyIncome(GameDate date, bool allowBooster) {
    BigNumber sum;
    for (const auto& source : m_MonthlyIncome) {
        sum += GetExactValue(*source, date) * Booster(*source, allowBooster);
    }
    return sum;
}

BigNumber PaymentsList::GetExactMonthlyExpenses(GameDate date) {
    BigNumber sum;
    for (const auto& source : m_Expenses) {
        sum += GetExactValue(*source, date);
    }
    return sum;
}

BigNumber PaymentsList::GetExactTotalMonthlyIncome(GameDate date, bool allowBooster) {
    // Kept in a local so that incomes are worked out before expenses; the operands of a minus have
    // no fixed order, and both calls consume records.
    const BigNumber income = GetExactMonthlyIncome(date, allowBooster);
    return income - GetExactMonthlyExpenses(date);
}

BigNumber PaymentsList::GetAverageMonthlyValue(const IPaymentsList& source) {
    BigNumber sum;
    for (const auto& payment : source.GetPayments()) {
        const auto period = payment->Period().count();
        // Skips payments without a positive period, which would divide by zero or turn the sign. A
        // period of 15 days counts twice.
        if (period > 0) {
            sum += payment->GetValue() * (30.0 / static_cast<double>(period));
        }
    }
    return sum;
}

BigNumber PaymentsList::GetAverageMonthlyIncome(bool allowBooster) const {
    // Monthly sources enter at their plain total, whatever period their payments report; only
    // other incomes are converted.
    BigNumber sum = GetMonthlyIncome(allowBooster);
    for (const auto& source : m_OtherIncome) {
        sum += GetAverageMonthlyValue(*source) * Booster(*source, allowBooster);
    }
    return sum;
}

BigNumber PaymentsList::GetAverageMonthlyIncome(std::string_view category, bool allowBooster) const {
    BigNumber sum = GetMonthlyIncome(category, allowBooster);
    if (const IPaymentsList* other = Find(m_OtherIncome, category)) {
        sum += GetAverageMonthlyValue(*other) * Booster(*other, allowBooster);
    }
    return sum;
}

BigNumber PaymentsList::GetAverageTotalMonthlyIncome(bool allowBooster) const {
    return GetAverageMonthlyIncome(allowBooster) - GetMonthlyExpenses();
}

}  // namespace PaymentsSystem
