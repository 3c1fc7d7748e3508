/*
 * Picks a payment line's category: an investment gives its own, and any other payment, including
 * one with a null OriginalPayment, keeps Payment::Category.
 */
#include "ui/items/payments/lines/SeparateInvestmentsPaymentsInfo.h"

#include "core/payments/InvestmentsPayment.h"

namespace PaymentsView {

using PaymentsSystem::Payment;

std::string SeparateInvestmentsPaymentsInfo::GetCategory(const Payment& payment) const {
    if (const auto* investment =
            dynamic_cast<const PaymentsSystem::InvestmentsPayment*>(payment.OriginalPayment.get())) {
        return investment->InvestmentCategory();
    }
    return payment.Category;
}

}  // namespace PaymentsView
