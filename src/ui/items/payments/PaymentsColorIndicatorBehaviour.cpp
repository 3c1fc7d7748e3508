/*
 * Picks one of three colour pairs by comparing the value with zero and hands it to the gradient,
 * if there is one.
 */
#include "ui/items/payments/PaymentsColorIndicatorBehaviour.h"

namespace PaymentsView {

using ProjectUtils::BigNumber;

void PaymentsColorIndicatorBehaviour::SetValue(const BigNumber& value) {
    if (m_Gradient == nullptr) {
        return;
    }
    const Gradient& colors = value > 0 ? m_PositiveColors : value < 0 ? m_NegativeColors : m_NeutralColors;
    m_Gradient->SetColors(colors.StartColor, colors.EndColor);
}

}  // namespace PaymentsView
