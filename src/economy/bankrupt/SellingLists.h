#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/quit/SellItemsProcessor.h"
#include "core/quit/SellItemsStateResolver.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "values/BigNumber.h"

namespace BankruptSystem {

// One thing a bankrupt player may sell: its name, what it brings and what it costs a month.
struct SellingItem {
    std::string Name;
    std::string Category;
    ProjectUtils::BigNumber SellCost;
    // None for an item without a monthly payment.
    ProjectUtils::BigNumber MonthlyPayment;
};

// The collection cars that may be sold and their sale; the cars collection binds it. Without it
// there is nothing to sell.
class ISellableCars {
public:
    virtual ~ISellableCars() = default;
    virtual std::vector<SellingItem> GetSellableCars() const = 0;
    virtual void Sell(const std::string& name) = 0;
};

// The transport the core lets go, cheapest first.
class SellingTransportList {
public:
    using Inject = di::Deps<GameCore::SellItemsStateResolver, GameCore::SellItemsProcessor>;
    SellingTransportList(std::shared_ptr<const GameCore::SellItemsStateResolver> resolver,
                         std::shared_ptr<GameCore::SellItemsProcessor> processor)
        : m_Resolver(std::move(resolver)), m_Processor(std::move(processor)) {}

    std::vector<SellingItem> GetItems() const;
    bool HasItems() const { return !m_Resolver->GetItemsForSelling(Category).empty(); }
    void Sell(const std::string& name) { m_Processor->Sell(name); }

    static constexpr std::string_view Category = "Transport";

private:
    std::shared_ptr<const GameCore::SellItemsStateResolver> m_Resolver;
    std::shared_ptr<GameCore::SellItemsProcessor> m_Processor;
};

// The collected cars the collection lets go, cheapest first.
class SellingCollectionList {
public:
    using Inject = di::Deps<di::Optional<ISellableCars>>;
    explicit SellingCollectionList(di::Optional<ISellableCars> cars) : m_Cars(std::move(cars)) {}

    std::vector<SellingItem> GetItems() const;
    bool HasItems() const { return !GetItems().empty(); }
    void Sell(const std::string& name) {
        if (m_Cars) {
            m_Cars->Sell(name);
        }
    }

private:
    di::Optional<ISellableCars> m_Cars;
};

}  // namespace BankruptSystem
