/*
 * Quotes and carries out the sale of an item for its one-time price times a fixed multiplier. Both
 * paths build the item from its name through the factory and find by a cast whether it carries a
 * one-time price. The quote does not look at the inventory, while a sale also needs the item to be
 * held. A sale changes the balance first, then the items, and posts the update last.
 */
#include "core/quit/SellItemsProcessor.h"

#include "core/items/IItem.h"
#include "core/items/IOneTimePaidItem.h"
#include "values/Assert.h"

namespace GameCore {

SellItemsProcessor::SellItemsProcessor(std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
                                       std::shared_ptr<IItemsProcessor> itemsProcessor,
                                       std::shared_ptr<const IItemsFactory> itemsFactory,
                                       std::shared_ptr<IBalance> balance,
                                       std::shared_ptr<const Inventory> inventory, double refoundMultiplier)
    : m_UpdateDispatcher(std::move(updateDispatcher)),
      m_ItemsProcessor(std::move(itemsProcessor)),
      m_ItemsFactory(std::move(itemsFactory)),
      m_Balance(std::move(balance)),
      m_Inventory(std::move(inventory)),
      m_RefoundMultiplier(refoundMultiplier) {
    DebugUtils::Assert::IsNotNull(m_UpdateDispatcher);
    DebugUtils::Assert::IsNotNull(m_ItemsProcessor);
    DebugUtils::Assert::IsNotNull(m_ItemsFactory);
    DebugUtils::Assert::IsNotNull(m_Balance);
    DebugUtils::Assert::IsNotNull(m_Inventory);
}

ProjectUtils::BigNumber SellItemsProcessor::GetSellCost(std::string_view itemName) const {
    const ItemPtr item = m_ItemsFactory->Create(itemName);
    // The cast yields null for an item of another kind and for a null pointer alike, so one check
    // covers both.
    const auto* paid = dynamic_cast<const IOneTimePaidItem*>(item.get());
    if (paid == nullptr || !(paid->OneTimePayment() > ProjectUtils::BigNumber::Zero)) {
        return ProjectUtils::BigNumber::Zero;
    }
    return paid->OneTimePayment() * m_RefoundMultiplier;
}

void SellItemsProcessor::Sell(std::string_view itemName) {
    const ItemPtr item = m_ItemsFactory->Create(itemName);
    const auto* paid = dynamic_cast<const IOneTimePaidItem*>(item.get());
    if (paid == nullptr || !m_Inventory->HasItem(itemName)) {
        return;
    }
    // A payment of 400 with a multiplier of 0.625 pays 250.
    const ProjectUtils::BigNumber price = paid->OneTimePayment() * m_RefoundMultiplier;
    if (price > ProjectUtils::BigNumber::Zero) {
        m_Balance->Add(price);
    }
    m_ItemsProcessor->Deactivate(item);
    // Comes after the money and the items have both changed, so the update covers the finished
    // sale.
    m_UpdateDispatcher->Post();
}

}  // namespace GameCore
