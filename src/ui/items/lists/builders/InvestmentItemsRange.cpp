/*
 * Reads investments from the library, keeps those of the wanted premium kind and sorts them by
 * rising effect. Every row gets the result category, not the category used for the query, and a
 * default payment.
 */
#include "ui/items/lists/builders/InvestmentItemsRange.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "ui/items/model/Payment.h"

namespace ItemsListView {

InvestmentItemsRange::InvestmentItemsRange(
    std::shared_ptr<const InvestmentsSystem::IInvestmentsLibrary> library, std::string resultCategory,
    std::optional<std::string> category, std::optional<bool> isPremium)
    : m_Library(std::move(library)),
      m_ResultCategory(std::move(resultCategory)),
      m_Category(std::move(category)),
      m_IsPremium(isPremium) {
    if (!m_Library || m_ResultCategory.empty()) {
        throw std::invalid_argument("InvestmentItemsRange: the library and a result category are required");
    }
}

std::vector<InventoryItemsListBuilder::Item> InvestmentItemsRange::GetItems(std::string_view key) const {
    auto rows = m_Library->GetInvestments(m_Category ? std::string_view(*m_Category) : key);
    // The first test asks whether the option is set, not whether it is true: unset keeps both
    // kinds, while false keeps just the rows that are not premium.
    std::erase_if(rows, [this](const auto& row) { return m_IsPremium && row.IsPremium != *m_IsPremium; });
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.EffectValue < b.EffectValue; });
    std::vector<InventoryItemsListBuilder::Item> result;
    for (const auto& row : rows) {
        result.push_back({row.Name, m_ResultCategory, ItemsView::Payment()});
    }
    return result;
}

}  // namespace ItemsListView
