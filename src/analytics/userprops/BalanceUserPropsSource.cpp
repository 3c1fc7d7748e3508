/*
 * Requires a balance at construction and writes its current value, converted to double, under
 * MoneyProperty.
 */
#include "analytics/userprops/BalanceUserPropsSource.h"

#include <stdexcept>

namespace GameCore {

BalanceUserPropsSource::BalanceUserPropsSource(std::shared_ptr<Balance> balance)
    : m_Balance(std::move(balance)) {
    // Tests the member, because the parameter has already been moved from.
    if (!m_Balance) {
        throw std::invalid_argument("BalanceUserPropsSource: the balance is required");
    }
}

void BalanceUserPropsSource::GetUserProps(Statistics::UserProps& props) {
    props.InsertOrAssign(MoneyProperty, m_Balance->Value().ToDouble());
}

}  // namespace GameCore
