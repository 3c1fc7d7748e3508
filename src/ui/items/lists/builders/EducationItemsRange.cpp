/*
 * Turns the education library into rows for InventoryItemsListBuilder: it filters the records by
 * section and level, sorts them by level and prices each as free at the start with a monthly
 * expense for its duration. The key selects nothing here; it just becomes the category of each
 * row.
 */
#include "ui/items/lists/builders/EducationItemsRange.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/catalogue/EducationItem.h"
#include "ui/items/model/Payment.h"

namespace ItemsListView {

using ItemsView::MonthlyPayment;
using ItemsView::OneTimePayment;
using ItemsView::Payment;
using ItemsView::PaymentType;

EducationItemsRange::EducationItemsRange(std::shared_ptr<const CoreItems::EducationLibrary> library,
                                         std::optional<std::string> section,
                                         std::optional<std::uint32_t> minLevel,
                                         std::optional<std::uint32_t> maxLevel)
    : m_Library(std::move(library)),
      m_Section(std::move(section)),
      m_MinLevel(minLevel),
      m_MaxLevel(maxLevel) {
    if (!m_Library) {
        throw std::invalid_argument("EducationItemsRange: the library is required");
    }
}

std::vector<InventoryItemsListBuilder::Item> EducationItemsRange::GetItems(std::string_view key) const {
    std::vector<CoreItems::EducationItemPtr> records;
    for (const auto& record : *m_Library) {
        // An absent section or bound lets every record through. Bounds are inclusive, so a minimum
        // of 2 and a maximum of 3 keep levels 2 and 3.
        if (InSection(record->Section, m_Section) && WithinLevels(record->Level, m_MinLevel, m_MaxLevel)) {
            records.push_back(record);
        }
    }
    // Stable, so records of equal level keep the library's order.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->Level < b->Level; });
    std::vector<InventoryItemsListBuilder::Item> result;
    result.reserve(records.size());
    for (const auto& record : records) {
        result.push_back(
            {record->Name, std::string(key),
             Payment(OneTimePayment::Free,
                     MonthlyPayment{PaymentType::Expenses, record->PaymentPerMonth, record->Duration})});
    }
    return result;
}

}  // namespace ItemsListView
