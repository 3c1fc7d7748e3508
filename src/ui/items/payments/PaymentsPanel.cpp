/*
 * Implements the payments panel's components: the line list, the sign colour, the result and
 * business views and the value provider. They share one pattern, reading from an optional service
 * at the moment of the call and falling back to zero or an empty list without it. Labels go
 * through the local Show helper, while the colour goes through PaymentsColorIndicatorBehaviour.
 */
#include "ui/items/payments/PaymentsPanel.h"

#include "core/payments/PaymentsCategory.h"
#include "util/localization/LocalizedTextExtension.h"

namespace PaymentsView {

using ProjectUtils::BigNumber;

// Asks the source anew on each call, so the result reflects the list at that moment.
std::vector<PaymentPtr> PaymentsListProviderBehaviour::GetLines() const {
    if (m_List == nullptr) {
        return {};
    }
    switch (m_Mode) {
        case Mode::Income:
            return m_List->GetIncome();
        case Mode::Expenses:
            return m_List->GetExpenses();
    }
    return {};
}

void PaymentsListProviderBehaviour::OnEnable() {
    // Checked first, so the lines are not built when there is no list to show them.
    if (m_Target != nullptr) {
        m_Target->Set(GetLines());
    }
}

void PaymentsColorIndicatorBehaviour::SetValue(const BigNumber& value) {
    if (m_Gradient == nullptr) {
        return;
    }
    // Zero fails both comparisons and takes the neutral pair: 5 is positive, -5 negative, 0
    // neutral.
    const Gradient& colors = value > 0 ? m_PositiveColors : value < 0 ? m_NegativeColors : m_NeutralColors;
    m_Gradient->SetColors(colors.StartColor, colors.EndColor);
}

namespace {

void Show(const LabelNode& node, const LocalizationUtils::Localization* localization,
          const BigNumber& value) {
    if (node.Label == nullptr) {
        return;
    }
    // An empty text replaces the old one, since a number cannot be formatted without a
    // localization.
    if (localization == nullptr) {
        node.Label->SetText(std::string());
        return;
    }
    const TextUtils::FormatArg args[] = {value};
    node.Label->SetText(LocalizationUtils::LocalizedTextExtension::Format(*localization, node.Format, args));
}

}  // namespace

void PaymentsPanelBehaviour::UpdateView(bool) {
    // Read once, so the colour and the printed figure cannot disagree within an update.
    const BigNumber total = m_Payments != nullptr ? m_Payments->GetTotalMonthlyIncome(true) : BigNumber::Zero;
    if (m_ColorIndicator != nullptr) {
        m_ColorIndicator->SetValue(total);
    }
    // Despite the field's name this label gets the overall total, not a figure for jobs alone.
    Show(m_JobIncome, m_Localization.get(), total);
    const BigNumber business =
        m_Payments != nullptr ? m_Payments->GetFullIncome(PaymentsSystem::PaymentsCategory::Business, true)
                              : BigNumber::Zero;
    Show(m_BusinessIncome, m_Localization.get(), business);
}

void PaymentsBusinessPanelBehaviour::UpdateView(bool) {
    const BigNumber income = m_PaymentsList != nullptr ? m_PaymentsList->GetFullIncome(
                                                             PaymentsSystem::PaymentsCategory::Business, true)
                                                       : BigNumber::Zero;
    Show({m_ValueLabel, m_ValueFormat}, m_Localization.get(), income);

    std::uint32_t booster = 1;
    if (m_IncomeBooster != nullptr) {
        const double multiplier = m_IncomeBooster->GetMultiplier(PaymentsSystem::PaymentsCategory::Business);
        // The fraction is dropped: 3.7 prints as 3, and a multiplier between 0 and 1 prints as 0.
        // Zero, negative and NaN values take the other branch and never reach the unsigned cast.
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
        // Compares the truncated number, so 1.9 counts as 1 and leaves the indicator off.
        m_BoosterIndicator->SetActive(booster > 1);
    }
}

BigNumber PaymentsProviderBehaviour::GetValue() {
    if (m_Payments == nullptr) {
        return BigNumber::Zero;
    }
    switch (m_Mode) {
        case Mode::Income:
            return m_Payments->GetMonthlyIncome(true);
        case Mode::Expenses:
            return m_Payments->GetMonthlyExpenses();
        case Mode::Total:
            return m_Payments->GetTotalMonthlyIncome(true);
    }
    // Covers a mode number outside the enum, giving zero as a missing service does.
    return BigNumber::Zero;
}

}  // namespace PaymentsView
