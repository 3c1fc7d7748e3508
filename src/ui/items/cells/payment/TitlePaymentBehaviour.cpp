/*
 * Sends the title for the monthly part's type to the listeners, in translated form.
 */
#include "ui/items/cells/payment/TitlePaymentBehaviour.h"
#include "util/localization/LocalizedTextExtension.h"

namespace ItemsView {

void TitlePaymentBehaviour::SetPayment(const Payment& payment) {
    // Zero and negative amounts clear the title, so a one-time price of 500 with nothing monthly
    // shows none.
    if (!(payment.MonthlyPart.Value > 0) || m_Localization == nullptr) {
        m_OnValueChanged.Invoke(std::string());
        return;
    }
    const LocalizationUtils::LocalizedText& title =
        payment.MonthlyPart.Type == PaymentType::Expenses ? m_ExpensesTitle : m_IncomeTitle;
    m_OnValueChanged.Invoke(LocalizationUtils::LocalizedTextExtension::Translate(*m_Localization, title));
}

}  // namespace ItemsView
