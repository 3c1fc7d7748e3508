/*
 * Puts each opening and closing to the bank first, and tells the handlers and then the update
 * dispatcher only when the bank has agreed.
 */
#include "economy/bank/BankProcessor.h"

namespace BankSystem {

DepositPtr BankProcessor::Open(std::string_view name, const CurrencySet& values) {
    DepositPtr deposit = m_Bank->Open(name, values);
    if (deposit) {
        m_Dispatcher->OnOpened(*deposit);
        m_Updates->Post();
    }
    return deposit;
}

bool BankProcessor::Close(std::string_view name) {
    // Fetched before closing, because the row no longer yields the deposit afterwards and the
    // handlers still need it.
    const DepositPtr deposit = m_Bank->GetOpenedDeposit(name);
    if (!deposit || !m_Bank->Close(deposit)) {
        return false;
    }
    m_Dispatcher->OnClosed(*deposit);
    m_Updates->Post();
    return true;
}

DepositPtr BankProcessor::OpenThisOrBetter(std::string_view name, const CurrencySet& values) {
    bool reached = false;
    for (const auto& conditions : m_Bank->GetAllConditions()) {
        // Stays true from the named row on: with "100%" taken, "200%" is looked at next. Earlier
        // rows are never used, and an unknown name leaves it false to the end.
        reached = reached || conditions->Name() == name;
        if (reached && !m_Bank->GetOpenedDeposit(conditions->Name())) {
            // The first free row decides: if Open refuses there, for instance without server time,
            // later rows are not tried.
            return Open(conditions->Name(), values);
        }
    }
    return nullptr;
}

}  // namespace BankSystem
