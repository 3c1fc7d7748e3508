/*
 * Turns the jobs of one library section into list entries that carry their income as a monthly
 * payment. The section and the category are fixed at construction, and only the key varies by
 * call.
 */
#include "ui/items/lists/builders/JobItemsRange.h"

#include <stdexcept>
#include <utility>

#include "ui/items/model/Payment.h"

namespace ItemsListView {

using ItemsView::MonthlyPayment;
using ItemsView::OneTimePayment;
using ItemsView::Payment;
using ItemsView::PaymentType;

JobItemsRange::JobItemsRange(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category,
                             std::string section)
    : m_Library(std::move(library)), m_Category(std::move(category)), m_Section(std::move(section)) {
    // The members are tested because the parameters have already been moved from.
    if (!m_Library || m_Category.empty() || m_Section.empty()) {
        throw std::invalid_argument("JobItemsRange: the library, category and section are required");
    }
}

std::vector<InventoryItemsListBuilder::Item> JobItemsRange::GetItems(std::string_view key) const {
    std::vector<InventoryItemsListBuilder::Item> result;
    for (const auto& job : m_Library->GetItems(key, m_Section)) {
        // The entry takes the fixed category and not the key, so a job listed under "Job2" still
        // has the category "Job".
        result.push_back(
            {job->Name, m_Category,
             Payment(OneTimePayment::Free, MonthlyPayment{PaymentType::Income, job->IncomePerMonth, 0})});
    }
    return result;
}

}  // namespace ItemsListView
