/*
 * Keeps the one-time price and raises its text, at once if the component is active, or else when
 * it is enabled.
 */
#include "ui/items/cells/payment/OneTimePaymentFormatterBehaviour.h"

#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"

namespace ItemsView {

void OneTimePaymentFormatterBehaviour::SetPayment(const Payment& payment) {
    // Stored before the check, so a price set while inactive is not lost.
    m_Value = payment.OneTimePart.Value;
    if (IsActiveAndEnabled() && m_Localization != nullptr) {
        UpdateText();
    }
}

std::string OneTimePaymentFormatterBehaviour::GetText() const {
    if (m_Localization == nullptr) {
        return {};
    }
    if (m_Value > 0) {
        const TextUtils::FormatArg args[] = {m_Value};
        return LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_Format, args);
    }
    // A price of zero or less shows the placeholder instead of a number.
    return LocalizationUtils::LocalizedTextExtension::Translate(*m_Localization, m_FreePlaceHolder);
}

void OneTimePaymentFormatterBehaviour::Start() {
    if (IsActiveAndEnabled()) {
        UpdateText();
    }
}

void OneTimePaymentFormatterBehaviour::OnEnable() {
    // Without a localization GetText is empty, so nothing is raised here.
    if (m_Localization != nullptr) {
        UpdateText();
    }
}

void OneTimePaymentFormatterBehaviour::UpdateText() {
    m_OnValueChanged.Invoke(GetText());
}

}  // namespace ItemsView
