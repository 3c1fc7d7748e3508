/*
 * Prices and sells the cell's item through the sell processor. SetItem stores the item before
 * asking for the payment, because GetPayment reads it from the field.
 */
#include "ui/items/actions/sell/CoreItemSellBehaviour.h"

#include "values/BigNumber.h"

namespace ItemsView {

void CoreItemSellBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    if (m_PaymentBehaviour) {
        m_PaymentBehaviour->SetPayment(GetPayment());
    }
}

Payment CoreItemSellBehaviour::GetPayment() const {
    if (!m_SellProcessor || !m_Item) {
        // Also the answer without a processor, so the payment view still gets a value.
        return Payment::Free;
    }
    return Payment(PaymentType::Income, m_SellProcessor->GetSellCost(m_Item->Name()),
                   ProjectUtils::BigNumber::Zero, 0);
}

void CoreItemSellBehaviour::Sell() {
    if (m_SellProcessor && m_Item) {
        m_SellProcessor->Sell(m_Item->Name());
    }
}

}  // namespace ItemsView
