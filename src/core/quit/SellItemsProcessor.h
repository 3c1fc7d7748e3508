#pragma once

#include <memory>
#include <string_view>

#include "core/items/IBalance.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IItemsProcessor.h"
#include "core/items/Inventory.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"
#include "values/BigNumber.h"

namespace GameCore {

// Sells a held item for a share of its one-time price (the game gives half).
class SellItemsProcessor {
public:
    using Inject =
        di::Deps<ProjectUtils::UpdateDispatcher, IItemsProcessor, IItemsFactory, IBalance, Inventory, double>;

    SellItemsProcessor(std::shared_ptr<ProjectUtils::UpdateDispatcher> updateDispatcher,
                       std::shared_ptr<IItemsProcessor> itemsProcessor,
                       std::shared_ptr<const IItemsFactory> itemsFactory, std::shared_ptr<IBalance> balance,
                       std::shared_ptr<const Inventory> inventory, double refoundMultiplier);

    // 0 for an item without a one-time price and for an unknown name.
    ProjectUtils::BigNumber GetSellCost(std::string_view itemName) const;
    // Pays the sell price and drops the item through the chain. An item that is not held, or has
    // no one-time price, is left alone: selling what is not held would make coins from nothing.
    void Sell(std::string_view itemName);

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<IItemsProcessor> m_ItemsProcessor;
    std::shared_ptr<const IItemsFactory> m_ItemsFactory;
    std::shared_ptr<IBalance> m_Balance;
    std::shared_ptr<const Inventory> m_Inventory;
    double m_RefoundMultiplier;
};

}  // namespace GameCore
