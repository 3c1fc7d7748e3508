/*
 * Chooses the income or expense lines by mode and pushes them into the target list when the
 * component is enabled.
 */
#include "ui/items/payments/PaymentsListProviderBehaviour.h"

namespace PaymentsView {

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
    // Reached when m_Mode holds a number outside the enum; the list is then empty.
    return {};
}

void PaymentsListProviderBehaviour::OnEnable() {
    if (m_Target != nullptr) {
        m_Target->Set(GetLines());
    }
}

}  // namespace PaymentsView
