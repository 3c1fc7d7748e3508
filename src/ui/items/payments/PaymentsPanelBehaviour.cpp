/*
 * Redraws the month's result: one total drives both the colour and the first label, and the
 * business income fills the second.
 */
#include "ui/items/payments/PaymentsPanelBehaviour.h"

#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentsCategory.h"
#include "values/BigNumber.h"

namespace PaymentsView {

using ProjectUtils::BigNumber;

void PaymentsPanelBehaviour::UpdateView(bool) {
    // Held in a local so that the colour and the text come from the same reading; without payments
    // it is zero, which gives the neutral colours.
    const BigNumber total = m_Payments != nullptr ? m_Payments->GetTotalMonthlyIncome(true) : BigNumber::Zero;
    if (m_ColorIndicator != nullptr) {
        m_ColorIndicator->SetValue(total);
    }
    m_JobIncome.Show(m_Localization.get(), total);
    const BigNumber business = m_Payments != nullptr ? m_Payments->GetAverageMonthlyIncome(
                                                           PaymentsSystem::PaymentsCategory::Business, true)
                                                     : BigNumber::Zero;
    m_BusinessIncome.Show(m_Localization.get(), business);
}

}  // namespace PaymentsView
