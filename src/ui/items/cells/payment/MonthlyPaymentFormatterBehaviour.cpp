/*
 * Formats the monthly part of a payment as text and raises it to the listeners.
 */
#include "ui/items/cells/payment/MonthlyPaymentFormatterBehaviour.h"

#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"
#include "values/BigNumber.h"
#include "values/Duration.h"

namespace ItemsView {

void MonthlyPaymentFormatterBehaviour::SetPayment(const Payment& payment) {
    const MonthlyPayment& monthly = payment.MonthlyPart;
    if (!(monthly.Value > 0) || m_Localization == nullptr) {
        // An empty text is raised rather than nothing, so a reused cell's listeners drop the
        // former amount.
        m_OnValueChanged.Invoke(std::string());
        return;
    }
    // The value itself is positive and the type carries the sign: an expense of 50 for 12 months
    // is formatted from -50 and 12 months.
    ProjectUtils::BigNumber amount = monthly.Type == PaymentType::Expenses ? -monthly.Value : monthly.Value;
    std::string text;
    if (monthly.Duration != 0) {
        const TextUtils::FormatArg args[] = {amount, ProjectUtils::Duration::Months(monthly.Duration)};
        text = LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_DurationFormat, args);
    } else {
        const TextUtils::FormatArg args[] = {amount};
        text = LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_PaymentFormat, args);
    }
    m_OnValueChanged.Invoke(text);
}

}  // namespace ItemsView
