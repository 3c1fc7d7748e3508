#pragma once

#include <memory>
#include <utility>

#include "core/items/IBalance.h"
#include "core/welfare/services/IActivator.h"
#include "di/Deps.h"

namespace WelfareSystem {

// Asks for the price and takes it.
class BalanceActivator final : public IActivator {
public:
    using Inject = di::Deps<GameCore::IBalance>;
    explicit BalanceActivator(std::shared_ptr<GameCore::IBalance> balance) : m_Balance(std::move(balance)) {}

    bool IsAvailable(const IService& item) const override { return m_Balance->IsEnough(item.Cost()); }
    // The balance spends nothing for a price of 0 or one it cannot pay.
    void Activate(const IService& item) override { m_Balance->Spend(item.Cost()); }

private:
    std::shared_ptr<GameCore::IBalance> m_Balance;
};

}  // namespace WelfareSystem
