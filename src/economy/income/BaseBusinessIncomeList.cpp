/*
 * Does the shared work of the income lists: the total and the payments walk the same businesses
 * and ask the subclass's Accepts about each. Nothing is cached, so an answer follows the state at
 * the time of the call.
 */
#include "economy/income/BaseBusinessIncomeList.h"

#include <utility>

#include "core/payments/PaymentsCategory.h"
#include "economy/income/BusinessPayment.h"

namespace BusinessSystem {

BaseBusinessIncomeList::BaseBusinessIncomeList(std::shared_ptr<const BusinessManager> manager)
    : m_Manager(std::move(manager)) {}

const std::string& BaseBusinessIncomeList::Category() const {
    // Static because a reference to it is returned, which must outlive the call.
    static const std::string category(PaymentsSystem::PaymentsCategory::Business);
    return category;
}

ProjectUtils::BigNumber BaseBusinessIncomeList::GetTotalValue() const {
    ProjectUtils::BigNumber total;
    for (const auto& business : m_Manager->Businesses()) {
        if (Accepts(*business)) {
            // Adds income per run, whatever the length of the run.
            total += ProjectUtils::BigNumber(business->GetBalance().Income());
        }
    }
    return total;
}

std::vector<PaymentsSystem::PaymentPtr> BaseBusinessIncomeList::GetPayments() const {
    std::vector<PaymentsSystem::PaymentPtr> payments;
    for (const auto& business : m_Manager->Businesses()) {
        if (Accepts(*business)) {
            payments.push_back(std::make_shared<BusinessPayment>(*business));
        }
    }
    return payments;
}

}  // namespace BusinessSystem
