/*
 * Moves an item's price between the balance and a running cooldown. StartActivation takes the
 * price; FinishActivation and CancelActivation both give it back, and the finish then sends the
 * item through the root chain. Nothing is remembered between the calls, so the caller keeps the
 * held amount and passes it in.
 */
#include "core/cooldown/ItemsProcessor.h"

#include <utility>

#include "core/items/IItem.h"
#include "core/items/IOneTimePaidItem.h"
#include "values/Assert.h"

namespace ItemsCooldown {

using ProjectUtils::BigNumber;

ItemsProcessor::ItemsProcessor(std::shared_ptr<GameCore::IItemsProcessor> root,
                               std::shared_ptr<const GameCore::IItemsFactory> factory,
                               std::shared_ptr<GameCore::IBalance> balance)
    : m_Root(std::move(root)), m_Factory(std::move(factory)), m_Balance(std::move(balance)) {
    DebugUtils::Assert::IsNotNull(m_Root);
    DebugUtils::Assert::IsNotNull(m_Factory);
    DebugUtils::Assert::IsNotNull(m_Balance);
}

// Items without a one-time payment cost zero, and so do those with a negative one, which would
// otherwise turn a spend into a gain.
BigNumber ItemsProcessor::CostOf(const GameCore::ItemPtr& item) {
    const auto* paid = dynamic_cast<const GameCore::IOneTimePaidItem*>(item.get());
    if (paid == nullptr || paid->OneTimePayment() <= 0) {
        return BigNumber::Zero;
    }
    return paid->OneTimePayment();
}

BigNumber ItemsProcessor::GetActivationCost(std::string_view itemName) const {
    const GameCore::ItemPtr item = m_Factory->Create(itemName);
    return item != nullptr ? CostOf(item) : BigNumber::Zero;
}

bool ItemsProcessor::StartActivation(std::string_view itemName) {
    const GameCore::ItemPtr item = m_Factory->Create(itemName);
    if (item == nullptr) {
        return false;
    }
    const BigNumber cost = CostOf(item);
    if (cost == BigNumber::Zero) {
        return true;
    }
    if (!m_Balance->IsEnough(cost)) {
        return false;
    }
    m_Balance->Spend(cost);
    return true;
}

void ItemsProcessor::FinishActivation(std::string_view itemName,
                                      const std::optional<BigNumber>& heldPayment) {
    const GameCore::ItemPtr item = m_Factory->Create(itemName);
    // An item the catalogue no longer knows still gets its coins back.
    m_Balance->Add(heldPayment.value_or(item != nullptr ? CostOf(item) : BigNumber::Zero));
    // The coins have to be back before this: after a 100-coin start from 150 only 50 are left, and
    // the chain could not charge the price.
    if (item != nullptr) {
        m_Root->Activate(item);
    }
}

void ItemsProcessor::CancelActivation(std::string_view itemName,
                                      const std::optional<BigNumber>& heldPayment) {
    // The recorded amount wins over the current price, which serves only when none was recorded
    // and is zero for an unknown item.
    if (heldPayment.has_value()) {
        m_Balance->Add(*heldPayment);
        return;
    }
    m_Balance->Add(GetActivationCost(itemName));
}

}  // namespace ItemsCooldown
