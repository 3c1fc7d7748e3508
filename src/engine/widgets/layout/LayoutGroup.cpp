/*
 * Converts alignment into per-axis fractions and top-left offsets into anchored positions.
 */
#include "engine/widgets/layout/LayoutGroup.h"

namespace engine::widgets {

float LayoutGroup::AlignmentFraction(int axis) const {
    int index = static_cast<int>(m_ChildAlignment);
    // LowerCenter is 7, giving 0.5 across and 1.0 down.
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

void LayoutGroup::Place(RectTransform& child, float left, float top, float width, float height) const {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta({width, height});
    Vector2 pivot = child.GetPivot();
    // The position locates the pivot, with y upwards: left 10, width 40, pivot 0.5 give x 30.
    child.SetAnchoredPosition({left + pivot.X * width, -(top + (1.0f - pivot.Y) * height)});
}

}  // namespace engine::widgets
