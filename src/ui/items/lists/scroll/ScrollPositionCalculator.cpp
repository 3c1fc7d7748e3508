/*
 * Converts between a row's index and the vertical scroll position at which that row stands at the
 * focus point. Both directions use the same row position, measured from the content's bottom, so
 * scrolling to a row and asking for the focused one agree unless the position was clamped. Heights
 * are read from the scroll view on every call, so a layout change shows at once.
 */
#include "ui/items/lists/scroll/ScrollPositionCalculator.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/RectTransform.h"

namespace ItemsListView {

// Keeps a reference to the scroll view, which must outlive the calculator.
ScrollPositionCalculator::ScrollPositionCalculator(const engine::widgets::ScrollRect& scroll,
                                                   float focusAnchor, float focusOffset)
    : m_Scroll(scroll), m_FocusAnchor(focusAnchor), m_FocusOffset(focusOffset) {}

float ScrollPositionCalculator::ContentHeight() const {
    return m_Scroll.GetContent() ? m_Scroll.GetContent()->GetRect().Height : 0.0f;
}

float ScrollPositionCalculator::ViewportHeight() const {
    const engine::RectTransform* viewport = m_Scroll.GetViewport();
    // Without a viewport of its own, the scroll view's rect serves as the visible area.
    return (viewport ? *viewport : m_Scroll.GetRectTransform()).GetRect().Height;
}

int ScrollPositionCalculator::RowsCount() const {
    return m_Scroll.GetContent() ? m_Scroll.GetContent()->GetGameObject().GetChildCount() : 0;
}

bool ScrollPositionCalculator::IsScrollingPossible() const {
    return ContentHeight() > ViewportHeight();
}

// The content must exist and the index be within the rows; the callers in this class check that
// first.
float ScrollPositionCalculator::GetLocalItemPosition(int index) const {
    const engine::RectTransform& row =
        m_Scroll.GetContent()->GetGameObject().GetChild(index)->GetRectTransform();
    // Rows are anchored to one height of the content.
    assert(row.GetAnchorMin().Y == row.GetAnchorMax().Y);
    // Anchor height, offset from it, then the way from pivot to focus anchor. In a content 1000
    // high, row 3 of 100-high rows hung from the top gives 1000 - 300 + 0 = 700 at focus anchor 1,
    // and 600 at 0.
    return ContentHeight() * row.GetAnchorMin().Y + row.GetAnchoredPosition().Y +
           row.GetRect().Height * (m_FocusAnchor - row.GetPivot().Y);
}

float ScrollPositionCalculator::GetScrollNormalizedPosition(int index) const {
    // Passing this check also means c - v is above zero, so the division below is sound.
    if (!IsScrollingPossible() || index < 0 || index >= RowsCount()) {
        return TopNormalizedPosition;
    }
    const float c = ContentHeight();
    const float v = ViewportHeight();
    // For that row at 700 with a view of 400: (700 - 400) / 600 = 0.5. Row 9 at 100 gives -0.5,
    // which is clamped to 0.
    const float n = (GetLocalItemPosition(index) - (m_FocusAnchor * v + m_FocusOffset)) / (c - v);
    return std::clamp(n, BottomNormalizedPosition, TopNormalizedPosition);
}

bool ScrollPositionCalculator::HasFromTopToBottomItemsOrder() const {
    return RowsCount() < 2 || GetLocalItemPosition(0) > GetLocalItemPosition(1);
}

int ScrollPositionCalculator::GetFocusedItemIndex() const {
    const int count = RowsCount();
    if (count == 0) {
        return -1;
    }
    if (count == 1) {
        return 0;
    }
    // The content fits and the view stays at its top, so the topmost row is the answer: the first
    // child, or the last one in a list built upwards.
    if (!IsScrollingPossible()) {
        return HasFromTopToBottomItemsOrder() ? 0 : count - 1;
    }
    const float c = ContentHeight();
    const float v = ViewportHeight();
    // The inverse of the formula above: at scroll position 0.5 it gives 400 + 600 * 0.5 = 700.
    const float current = m_FocusAnchor * v + m_FocusOffset + (c - v) * m_Scroll.GetNormalizedPosition().Y;
    int best = 0;
    float bestDistance = std::fabs(GetLocalItemPosition(0) - current);
    for (int i = 1; i < count; ++i) {
        const float distance = std::fabs(GetLocalItemPosition(i) - current);
        // Strictly less, so of two equally distant rows the one with the lower index wins.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace ItemsListView
