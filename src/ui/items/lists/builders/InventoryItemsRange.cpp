/*
 * Picks inventory records by category, section and level and turns them into rows ordered by
 * monthly payment. A category fixed at construction wins over the key; without one the key is the
 * category. Each row carries the record's own category and two expenses, one paid once and one
 * monthly.
 */
#include "ui/items/lists/builders/InventoryItemsRange.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/catalogue/InventoryItem.h"
#include "ui/items/model/Payment.h"

namespace ItemsListView {

using ItemsView::MonthlyPayment;
using ItemsView::OneTimePayment;
using ItemsView::Payment;
using ItemsView::PaymentType;

InventoryItemsRange::InventoryItemsRange(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                         std::optional<std::string> category,
                                         std::optional<std::string> section,
                                         std::optional<std::uint32_t> minLevel,
                                         std::optional<std::uint32_t> maxLevel)
    : m_Library(std::move(library)),
      m_Category(std::move(category)),
      m_Section(std::move(section)),
      m_MinLevel(minLevel),
      m_MaxLevel(maxLevel) {
    if (!m_Library) {
        throw std::invalid_argument("InventoryItemsRange: the library is required");
    }
}

std::vector<InventoryItemsListBuilder::Item> InventoryItemsRange::GetItems(std::string_view key) const {
    std::vector<CoreItems::InventoryItemPtr> records;
    // The explicit string_view gives both branches one type, so neither the fixed category nor the
    // key is copied into a string.
    for (const auto& record : m_Library->GetItems(m_Category ? std::string_view(*m_Category) : key)) {
        if (InSection(record->Section, m_Section) && WithinLevels(record->Level, m_MinLevel, m_MaxLevel)) {
            records.push_back(record);
        }
    }
    // Stable, so equal payments keep the library's order: payments of 30, 10 and 30 become 10, 30
    // and 30, with the two 30s as they came.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->PaymentPerMonth < b->PaymentPerMonth; });
    std::vector<InventoryItemsListBuilder::Item> result;
    result.reserve(records.size());
    for (const auto& record : records) {
        // The last monthly value is 0 for every inventory row, whereas EducationItemsRange passes
        // the record's duration there.
        result.push_back({record->Name, record->Category,
                          Payment(OneTimePayment{PaymentType::Expenses, record->OneTimePayment},
                                  MonthlyPayment{PaymentType::Expenses, record->PaymentPerMonth, 0})});
    }
    return result;
}

}  // namespace ItemsListView
