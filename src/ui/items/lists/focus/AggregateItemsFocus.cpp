/*
 * Routes a focus request to the rule registered for its key, or else to the default rule.
 */
#include "ui/items/lists/focus/AggregateItemsFocus.h"

namespace ItemsListView {

int AggregateItemsFocus::GetFocusedItemIndex(std::string_view category, const Items& items) const {
    auto it = m_FocusPerCategory.find(category);
    // A key registered with a null rule gives NotFound; the default serves only keys absent from
    // the map.
    const IFocus* focus = it != m_FocusPerCategory.end() ? it->second.get() : m_DefaultFocus.get();
    return focus ? focus->GetFocusedItemIndex(category, items) : NotFound;
}

}  // namespace ItemsListView
