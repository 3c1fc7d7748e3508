/*
 * Puts the first marked row ahead of whatever the chained rule would choose.
 */
#include "ui/items/lists/focus/MarkerItemsFocus.h"

#include <utility>

#include "values/Assert.h"

namespace ItemsListView {

MarkerItemsFocus::MarkerItemsFocus(std::shared_ptr<const Markers::IMarkersSet> markers,
                                   std::shared_ptr<const IFocus> chained)
    : m_Markers(std::move(markers)), m_ChainedFocus(std::move(chained)) {
    DebugUtils::Assert::IsNotNull(m_Markers);
}

// The category is not compared with the items: a marked row wins in any list that holds it. With
// rows 2 and 5 marked the result is 2; with none marked, the chained rule gets the request
// unchanged.
int MarkerItemsFocus::GetFocusedItemIndex(std::string_view category, const Items& items) const {
    if (m_Markers != nullptr) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] != nullptr && m_Markers->IsMarked(items[i]->Name())) {
                return static_cast<int>(i);
            }
        }
    }
    return Chained(m_ChainedFocus, category, items);
}

}  // namespace ItemsListView
