/*
 * Orders requirement lines by a number set for their category, then by category name.
 */
#include "ui/items/requirements/RequirementsComparer.h"

namespace RequirementsView {

void RequirementsComparer::SetOrder(std::string category, int priority) {
    m_CategoryToOrder[std::move(category)] = priority;
}

// An unlisted category counts as 0, so it sorts ahead of those with a positive order.
int RequirementsComparer::GetOrder(std::string_view category) const {
    auto found = m_CategoryToOrder.find(category);
    return found != m_CategoryToOrder.end() ? found->second : 0;
}

int RequirementsComparer::Compare(const IRequirement& x, const IRequirement& y) const {
    std::string xCategory = x.Category();
    std::string yCategory = y.Category();
    int xOrder = GetOrder(xCategory);
    int yOrder = GetOrder(yCategory);
    if (xOrder != yOrder) {
        return xOrder < yOrder ? -1 : 1;
    }
    // Zero only for equal names; categories sharing an order still sort alphabetically.
    return xCategory.compare(yCategory);
}

}  // namespace RequirementsView
