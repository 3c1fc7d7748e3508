/*
 * Turns the core's payments into rows for the screen. Expenses go straight to Convert, while
 * incomes first pass through Merge once for each accumulating category. Convert then sorts what it
 * gets and builds one Item per payment.
 */
#include "ui/items/payments/lines/PaymentsListAdapter.h"

#include <algorithm>

#include "core/payments/IPayment.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentType.h"
#include "values/Assert.h"

namespace PaymentsView {

using PaymentsSystem::Payment;
using PaymentsSystem::PaymentType;
using ProjectUtils::BigNumber;

// The methods below still check for null: without payments the lists are empty, without the info
// nothing is merged or sorted, and without the glossary the titles are empty.
PaymentsListAdapter::PaymentsListAdapter(std::shared_ptr<const PaymentsSystem::PaymentsList> payments,
                                         std::shared_ptr<const IPaymentsInfo> info,
                                         std::shared_ptr<const ItemsTexts::Glossary> glossary)
    : m_Payments(std::move(payments)), m_Info(std::move(info)), m_Glossary(std::move(glossary)) {
    DebugUtils::Assert::IsNotNull(m_Payments);
    DebugUtils::Assert::IsNotNull(m_Info);
    DebugUtils::Assert::IsNotNull(m_Glossary);
}

std::vector<PaymentPtr> PaymentsListAdapter::GetExpenses() const {
    if (m_Payments == nullptr) {
        return {};
    }
    return Convert(m_Payments->GetMonthlyExpensesList());
}

std::vector<PaymentPtr> PaymentsListAdapter::GetIncome() const {
    if (m_Payments == nullptr) {
        return {};
    }
    std::vector<Payment> payments = m_Payments->GetMonthlyIncomeList();
    if (m_Info != nullptr) {
        // Each pass works on the result of the one before. Merging comes before Convert so that
        // the summed line takes part in the sort.
        for (const std::string& category : m_Info->GetAccumulatingCategories()) {
            payments = Merge(std::move(payments), category, m_Payments->GetIncomeBooster(category));
        }
    }
    return Convert(std::move(payments));
}

std::vector<Payment> PaymentsListAdapter::Merge(std::vector<Payment> payments, const std::string& category,
                                                double booster) {
    std::vector<Payment> merged;
    merged.reserve(payments.size() + 1);
    BigNumber sum;
    for (Payment& payment : payments) {
        if (payment.Category == category) {
            // Sums the values before the booster, because the merged line carries the category's
            // booster itself: 100 and 50 with booster 2 give one line of 150 times 2.
            sum += payment.BaseValue;
        } else {
            merged.push_back(std::move(payment));
        }
    }
    if (sum > 0) {
        // The category also serves as the name, so Convert looks up the line's title by category.
        merged.emplace_back(PaymentType::MonthlyIncome, category, category, sum, booster);
    }
    return merged;
}

std::vector<PaymentPtr> PaymentsListAdapter::Convert(std::vector<Payment> payments) const {
    if (m_Info != nullptr) {
        // Stable, so payments that compare equal keep their incoming order. Compare must be a
        // strict ordering that returns false for equals.
        std::stable_sort(payments.begin(), payments.end(),
                         [this](const Payment& a, const Payment& b) { return m_Info->Compare(a, b); });
    }
    std::vector<PaymentPtr> lines;
    lines.reserve(payments.size());
    for (const Payment& payment : payments) {
        std::string title = m_Glossary != nullptr ? m_Glossary->GetTitle(payment.Name).value_or(std::string())
                                                  : std::string();
        // An expense of 50 becomes -50 here; the booster stays separate, for the value view to
        // multiply in.
        const BigNumber value =
            payment.Type == PaymentType::Expenses ? -payment.BaseValue : payment.BaseValue;
        lines.push_back(
            std::make_shared<Item>(m_Info != nullptr ? m_Info->GetCategory(payment) : payment.Category,
                                   std::move(title), value, payment.Booster));
    }
    return lines;
}

}  // namespace PaymentsView
