#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/queries/IInvestmentsLibrary.h"
#include "ui/items/lists/builders/InventoryItemsListBuilder.h"

namespace ItemsListView {

// The investments of a category (the key when none), premium or not or both, smallest effect
// first, each shown as a free item of the result category.
class InvestmentItemsRange final : public InventoryItemsListBuilder::IRange {
public:
    InvestmentItemsRange(std::shared_ptr<const InvestmentsSystem::IInvestmentsLibrary> library,
                         std::string resultCategory, std::optional<std::string> category,
                         std::optional<bool> isPremium);
    std::vector<InventoryItemsListBuilder::Item> GetItems(std::string_view key) const override;

private:
    std::shared_ptr<const InvestmentsSystem::IInvestmentsLibrary> m_Library;
    std::string m_ResultCategory;
    std::optional<std::string> m_Category;
    std::optional<bool> m_IsPremium;
};

}  // namespace ItemsListView
