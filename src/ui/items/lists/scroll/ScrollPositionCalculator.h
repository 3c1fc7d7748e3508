#pragma once

#include "engine/widgets/ScrollRect.h"

namespace ItemsListView {

// Rows of a scroll view's content to vertical scroll positions and back. A row's position is the
// point at the focus anchor (1 its top, 0 its bottom) in content space from the content's bottom.
class ScrollPositionCalculator {
public:
    static constexpr float TopNormalizedPosition = 1.0f;
    static constexpr float BottomNormalizedPosition = 0.0f;

    ScrollPositionCalculator(const engine::widgets::ScrollRect& scroll, float focusAnchor, float focusOffset);

    float GetScrollNormalizedPosition(int index) const;
    // -1 without rows.
    int GetFocusedItemIndex() const;
    bool IsScrollingPossible() const;
    float GetLocalItemPosition(int index) const;
    bool HasFromTopToBottomItemsOrder() const;

private:
    float ContentHeight() const;
    float ViewportHeight() const;
    int RowsCount() const;

    const engine::widgets::ScrollRect& m_Scroll;
    float m_FocusAnchor;
    float m_FocusOffset;
};

}  // namespace ItemsListView
