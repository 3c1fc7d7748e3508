/*
 * Answers for one category with the row of another: the target key is asked as the result key
 * first, then as itself.
 */
#include "ui/items/lists/focus/CategoryChangeFocusDecorator.h"

#include <stdexcept>
#include <utility>

namespace ItemsListView {

CategoryChangeFocusDecorator::CategoryChangeFocusDecorator(std::string target, std::string result,
                                                           std::shared_ptr<const IFocus> chained)
    : m_TargetCategory(std::move(target)),
      m_ResultCategory(std::move(result)),
      m_ChainedFocus(std::move(chained)) {
    // Lookups call the chained rule without a null check, so a null one is refused here.
    if (m_TargetCategory.empty() || m_ResultCategory.empty() || !m_ChainedFocus) {
        throw std::invalid_argument(
            "CategoryChangeFocusDecorator: both categories and the chained focus are required");
    }
}

int CategoryChangeFocusDecorator::GetFocusedItemIndex(std::string_view category, const Items& items) const {
    // With target Marital1 and result Food, Marital1 gets Food's row if there is one; Marital2
    // goes straight to the last line.
    if (category == m_TargetCategory) {
        const int index = m_ChainedFocus->GetFocusedItemIndex(m_ResultCategory, items);
        if (index != NotFound) {
            return index;
        }
    }
    return m_ChainedFocus->GetFocusedItemIndex(category, items);
}

}  // namespace ItemsListView
