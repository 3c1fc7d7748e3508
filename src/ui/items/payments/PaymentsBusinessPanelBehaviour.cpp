/*
 * Refreshes the business income label, the booster label and the booster indicator in one pass.
 * The income and multiplier are read from the services on each call, and a missing service or
 * widget is tolerated.
 */
#include "ui/items/payments/PaymentsBusinessPanelBehaviour.h"

#include <cstdint>

#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentsCategory.h"
#include "ui/items/payments/LabelNode.h"
#include "util/localization/LocalizedTextExtension.h"
#include "util/text/FormatArg.h"
#include "values/BigNumber.h"

namespace PaymentsView {

using ProjectUtils::BigNumber;

// The animated flag is ignored: texts and indicator change at once.
void PaymentsBusinessPanelBehaviour::UpdateView(bool) {
    const BigNumber income = m_PaymentsList != nullptr ? m_PaymentsList->GetAverageMonthlyIncome(
                                                             PaymentsSystem::PaymentsCategory::Business, true)
                                                       : BigNumber::Zero;
    LabelNode{m_ValueLabel, m_ValueFormat}.Show(m_Localization.get(), income);

    // Without a booster service the factor counts as 1, which keeps the indicator hidden.
    std::uint32_t booster = 1;
    if (m_IncomeBooster != nullptr) {
        const double multiplier = m_IncomeBooster->GetMultiplier(PaymentsSystem::PaymentsCategory::Business);
        // Truncates to a whole number: 2.9 becomes 2 and 0.5 becomes 0. Testing for above zero
        // first keeps negative numbers and NaN out of the unsigned cast.
        booster = multiplier > 0.0 ? static_cast<std::uint32_t>(multiplier) : 0u;
    }
    if (m_BoosterLabel != nullptr) {
        if (m_Localization == nullptr) {
            m_BoosterLabel->SetText(std::string());
        } else {
            const TextUtils::FormatArg args[] = {booster};
            m_BoosterLabel->SetText(
                LocalizationUtils::LocalizedTextExtension::Format(*m_Localization, m_BoosterFormat, args));
        }
    }
    if (m_BoosterIndicator != nullptr) {
        m_BoosterIndicator->SetActive(booster > 1);
    }
}

}  // namespace PaymentsView
