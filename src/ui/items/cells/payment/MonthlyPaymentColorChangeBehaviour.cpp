/*
 * Shows the gradient's image only for a positive monthly part and colours it by payment type.
 */
#include "ui/items/cells/payment/MonthlyPaymentColorChangeBehaviour.h"

#include "engine/widgets/Image.h"

namespace ItemsView {

void MonthlyPaymentColorChangeBehaviour::SetPayment(const Payment& payment) {
    if (m_Target == nullptr) {
        return;
    }
    bool hasMonthly = payment.MonthlyPart.Value > 0;
    if (auto* image = m_Target->GetGameObject().GetComponent<engine::widgets::Image>()) {
        image->SetEnabled(hasMonthly);
    }
    // Without a monthly part the old colours stay, as the image is disabled. A target without an
    // image still gets its colours.
    if (hasMonthly) {
        const Colors& colors =
            payment.MonthlyPart.Type == PaymentType::Income ? m_IncomeTypeColors : m_ExpensesTypeColors;
        m_Target->SetColors(colors.StartColor, colors.EndColor);
    }
}

}  // namespace ItemsView
