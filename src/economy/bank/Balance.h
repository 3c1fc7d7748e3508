#pragma once

#include <memory>
#include <vector>

#include "core/money/Balance.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/bank/Currency.h"

namespace BankSystem {

// The bank's view of one currency's balance.
class IBalance {
public:
    virtual ~IBalance() = default;
    virtual CurrencyType Type() const = 0;
    // The most a deposit may take of it.
    virtual Currency GetMaxAvailableValue() const = 0;
    // The balance has the whole amount.
    virtual bool Holds(Currency value) const = 0;
    virtual void Take(Currency value) = 0;
    virtual void Add(Currency value) = 0;
};

// The coins; only a share of them may go into deposits.
class CoinsBalanceAdapter final : public IBalance {
public:
    CoinsBalanceAdapter(std::shared_ptr<GameCore::Balance> balance, double availablePercents);
    CurrencyType Type() const override { return CurrencyType::Coins; }
    Currency GetMaxAvailableValue() const override;
    bool Holds(Currency value) const override { return m_Balance->IsEnough(value.ToBigNumber()); }
    void Take(Currency value) override;
    void Add(Currency value) override;

private:
    std::shared_ptr<GameCore::Balance> m_Balance;
    double m_AvailablePercents;
};

// Stars or tickets: the whole count may go in.
template <class TBalance, CurrencyType TType>
class CountBalanceAdapter final : public IBalance {
public:
    explicit CountBalanceAdapter(std::shared_ptr<TBalance> balance) : m_Balance(std::move(balance)) {}
    CurrencyType Type() const override { return TType; }
    Currency GetMaxAvailableValue() const override { return {TType, double(m_Balance->Value())}; }
    bool Holds(Currency value) const override { return m_Balance->IsEnough(value.ToUnsigned()); }
    void Take(Currency value) override;
    void Add(Currency value) override;

private:
    std::shared_ptr<TBalance> m_Balance;
};

using StarsBalanceAdapter = CountBalanceAdapter<MetaIntegration::StarsBalance, CurrencyType::Stars>;
using TicketsBalanceAdapter = CountBalanceAdapter<Tickets::TicketsBalance, CurrencyType::Tickets>;

// The three balances by currency, in binding order.
class Balance {
public:
    explicit Balance(std::vector<std::shared_ptr<IBalance>> balances) : m_Balances(std::move(balances)) {}

    // Zero of the type when no adapter has it.
    Currency GetMaxAvailableValue(CurrencyType type) const;
    // Whether the balances have every present amount; a currency without adapter has none.
    bool Holds(const CurrencySet& values) const;
    void Take(const CurrencySet& values);
    void Add(const CurrencySet& values);
    void Take(Currency value);
    void Add(Currency value);

private:
    IBalance* Find(CurrencyType type) const;

    std::vector<std::shared_ptr<IBalance>> m_Balances;
};

}  // namespace BankSystem
