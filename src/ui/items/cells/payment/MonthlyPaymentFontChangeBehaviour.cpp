/*
 * Colours the label by the monthly part's type, and leaves it alone when that type has no colour
 * set.
 */
#include "ui/items/cells/payment/MonthlyPaymentFontChangeBehaviour.h"

namespace ItemsView {

void MonthlyPaymentFontChangeBehaviour::SetPayment(const Payment& payment) {
    const std::optional<engine::Rgba>& material =
        payment.MonthlyPart.Type == PaymentType::Income ? m_IncomeTypeMaterial : m_ExpensesTypeMaterial;
    if (m_Target != nullptr && material) {
        m_Target->SetColour(*material);
    }
}

}  // namespace ItemsView
