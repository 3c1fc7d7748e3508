/*
 * Returns the view to the top whenever the component is enabled, leaving the horizontal position
 * out of the call.
 */
#include "ui/items/lists/scroll/ItemsListResetPositionBehaviour.h"

#include "ui/items/lists/scroll/ScrollPositionCalculator.h"

namespace ItemsListView {

void ItemsListResetPositionBehaviour::OnEnable() {
    if (m_Scroll != nullptr) {
        m_Scroll->SetVerticalNormalizedPosition(ScrollPositionCalculator::TopNormalizedPosition);
    }
}

}  // namespace ItemsListView
