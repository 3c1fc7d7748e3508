/*
 * Lets the bank work with several currencies through one interface. The adapters turn a Currency
 * into the number type of the balance they wrap, and Balance passes each amount to the adapter of
 * its type. Taking does not check the funds here, so callers ask Holds first.
 */
#include "economy/bank/Balance.h"

#include <cmath>
#include <utility>

#include "values/Assert.h"

namespace BankSystem {

using ProjectUtils::BigNumber;

// The share is a fraction from 0 to 1, not a number up to 100: 0.25 lets a quarter of the coins go
// into deposits.
CoinsBalanceAdapter::CoinsBalanceAdapter(std::shared_ptr<GameCore::Balance> balance, double availablePercents)
    : m_Balance(std::move(balance)), m_AvailablePercents(availablePercents) {
    DebugUtils::Assert::IsNotNull(m_Balance);
    DebugUtils::Assert::IsTrue(availablePercents >= 0.0 && availablePercents <= 1.0);
}

Currency CoinsBalanceAdapter::GetMaxAvailableValue() const {
    // Rounds down to whole coins, so the limit never exceeds the share: 1005 coins at 0.5 give
    // 502.5, hence 502.
    return {CurrencyType::Coins, std::floor(m_Balance->Value().ToDouble() * m_AvailablePercents)};
}

void CoinsBalanceAdapter::Take(Currency value) {
    DebugUtils::Assert::IsTrue(value.Type() == CurrencyType::Coins);
    m_Balance->Spend(value.ToBigNumber());
}

void CoinsBalanceAdapter::Add(Currency value) {
    DebugUtils::Assert::IsTrue(value.Type() == CurrencyType::Coins);
    m_Balance->Add(value.ToBigNumber());
}

template <class TBalance, CurrencyType TType>
void CountBalanceAdapter<TBalance, TType>::Take(Currency value) {
    // An amount of another currency would be taken as a plain count, so the type is checked before
    // the conversion.
    DebugUtils::Assert::IsTrue(value.Type() == TType);
    m_Balance->Spend(value.ToUnsigned());
}

template <class TBalance, CurrencyType TType>
void CountBalanceAdapter<TBalance, TType>::Add(Currency value) {
    DebugUtils::Assert::IsTrue(value.Type() == TType);
    m_Balance->Add(value.ToUnsigned());
}

// The bodies of Take and Add are visible only in this source file, so a new pair of balance and
// currency needs its own line here or linking fails.
template class CountBalanceAdapter<MetaIntegration::StarsBalance, CurrencyType::Stars>;
template class CountBalanceAdapter<Tickets::TicketsBalance, CurrencyType::Tickets>;

// The first adapter of a type wins, so a second one for the same currency is not reached. The
// returned pointer is still owned by m_Balances.
IBalance* Balance::Find(CurrencyType type) const {
    for (const auto& balance : m_Balances) {
        if (balance->Type() == type) {
            return balance.get();
        }
    }
    return nullptr;
}

Currency Balance::GetMaxAvailableValue(CurrencyType type) const {
    const IBalance* balance = Find(type);
    return balance ? balance->GetMaxAvailableValue() : Currency::Zero(type);
}

// An empty set gives true, because there is no amount to refuse; a caller that needs an amount
// must check for that itself.
bool Balance::Holds(const CurrencySet& values) const {
    for (const CurrencyType type : AllCurrencies) {
        if (!values.Has(type)) {
            continue;
        }
        const IBalance* balance = Find(type);
        if (balance == nullptr || !balance->Holds(values.Get(type))) {
            return false;
        }
    }
    return true;
}

void Balance::Take(const CurrencySet& values) {
    for (const CurrencyType type : AllCurrencies) {
        if (values.Has(type)) {
            Take(values.Get(type));
        }
    }
}

void Balance::Add(const CurrencySet& values) {
    for (const CurrencyType type : AllCurrencies) {
        if (values.Has(type)) {
            Add(values.Get(type));
        }
    }
}

void Balance::Take(Currency value) {
    if (IBalance* balance = Find(value.Type())) {
        balance->Take(value);
    }
}

void Balance::Add(Currency value) {
    if (IBalance* balance = Find(value.Type())) {
        balance->Add(value);
    }
}

}  // namespace BankSystem
