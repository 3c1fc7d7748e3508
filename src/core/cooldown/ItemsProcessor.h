#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/items/IBalance.h"
#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/IItemsProcessor.h"
#include "core/money/Balance.h"
#include "di/Deps.h"
#include "values/BigNumber.h"

namespace ItemsCooldown {

// Takes an item's one-time price while the item cools down, and at the end gives it back and
// takes the item through the root chain, which charges the price as for any item.
class ItemsProcessor {
public:
    using Inject = di::Deps<GameCore::IItemsProcessor, GameCore::IItemsFactory, GameCore::Balance>;

    ItemsProcessor(std::shared_ptr<GameCore::IItemsProcessor> root,
                   std::shared_ptr<const GameCore::IItemsFactory> factory,
                   std::shared_ptr<GameCore::IBalance> balance);

    // The one-time price above 0 of a known item, else 0.
    ProjectUtils::BigNumber GetActivationCost(std::string_view itemName) const;
    // False, spending nothing, for an unknown item or a balance short of the price.
    bool StartActivation(std::string_view itemName);
    // Gives back what was held (the item's price when the amount is not known) and takes the item
    // when the catalogue still knows it.
    void FinishActivation(std::string_view itemName,
                          const std::optional<ProjectUtils::BigNumber>& heldPayment = std::nullopt);
    // Gives back what was held without taking the item.
    void CancelActivation(std::string_view itemName,
                          const std::optional<ProjectUtils::BigNumber>& heldPayment = std::nullopt);

private:
    static ProjectUtils::BigNumber CostOf(const GameCore::ItemPtr& item);

    std::shared_ptr<GameCore::IItemsProcessor> m_Root;
    std::shared_ptr<const GameCore::IItemsFactory> m_Factory;
    std::shared_ptr<GameCore::IBalance> m_Balance;
};

}  // namespace ItemsCooldown
