/*
 * Gives the monthly amount that the provider's mode selects, read anew from the payments list at
 * each call.
 */
#include "ui/items/payments/PaymentsProviderBehaviour.h"

namespace PaymentsView {

using ProjectUtils::BigNumber;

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
    // Reached only when m_Mode holds a number outside the enum.
    return BigNumber::Zero;
}

}  // namespace PaymentsView
