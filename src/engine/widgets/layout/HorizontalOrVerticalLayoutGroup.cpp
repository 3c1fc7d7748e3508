/*
 * Lays children out in a line along one axis and fits each of them separately on the other. The
 * size request and the placement both start from the same adjusted child sizes, so control and
 * expand settings affect them alike. Placement first settles all lengths along the line, growing
 * or shrinking them to the space left after padding and spacing, and then walks the children in
 * order with a running position.
 */
#include "engine/widgets/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/widgets/layout/LayoutRebuilder.h"

namespace engine::widgets {

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(LayoutRebuilder& rebuilder, GameObject& child) const {
    LayoutSizes sizes = rebuilder.GetSizes(child);
    Vector2 current = child.GetRectTransform().GetRect().Size();
    for (int axis = 0; axis < 2; ++axis) {
        // On an axis the group does not control, the child's current size stands in for both
        // minimum and preferred, which leaves nothing to shrink.
        if (!m_ControlSize[axis]) {
            Axis(sizes.Min, axis) = Axis(current, axis);
            Axis(sizes.Preferred, axis) = Axis(current, axis);
        }
        if (m_ForceExpand[axis]) {
            // Expansion only raises the weight to 1; a child that already asks for more keeps its
            // larger share.
            Axis(sizes.Flexible, axis) = std::max(Axis(sizes.Flexible, axis), 1.0f);
        }
    }
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalculateSizes(LayoutRebuilder& rebuilder) {
    LayoutSizes result;
    auto children = rebuilder.LayoutChildren(GetGameObject());
    Vector2 padding{m_Padding.Left + m_Padding.Right, m_Padding.Top + m_Padding.Bottom};
    for (GameObject* child : children) {
        LayoutSizes s = ChildSizes(rebuilder, *child);
        for (int axis = 0; axis < 2; ++axis) {
            // Lengths add up along the line, while across it the largest child decides.
            if (axis == m_Axis) {
                Axis(result.Min, axis) += Axis(s.Min, axis);
                Axis(result.Preferred, axis) += Axis(s.Preferred, axis);
                Axis(result.Flexible, axis) += Axis(s.Flexible, axis);
            } else {
                Axis(result.Min, axis) = std::max(Axis(result.Min, axis), Axis(s.Min, axis));
                Axis(result.Preferred, axis) =
                    std::max(Axis(result.Preferred, axis), Axis(s.Preferred, axis));
                Axis(result.Flexible, axis) = std::max(Axis(result.Flexible, axis), Axis(s.Flexible, axis));
            }
        }
    }
    // The count is unsigned, so subtracting 1 from an empty list would wrap around to a huge
    // spacing.
    float spacing = children.empty() ? 0.0f : m_Spacing * static_cast<float>(children.size() - 1);
    Axis(result.Min, m_Axis) += spacing;
    Axis(result.Preferred, m_Axis) += spacing;
    result.Min = result.Min + padding;
    result.Preferred = result.Preferred + padding;
    return result;
}

void HorizontalOrVerticalLayoutGroup::Arrange(LayoutRebuilder& rebuilder) {
    auto children = rebuilder.LayoutChildren(GetGameObject());
    if (children.empty()) {
        return;
    }
    Vector2 size = GetRectTransform().GetRect().Size();
    Vector2 inner{size.X - m_Padding.Left - m_Padding.Right, size.Y - m_Padding.Top - m_Padding.Bottom};
    Vector2 start{m_Padding.Left, m_Padding.Top};
    int along = m_Axis;
    int across = 1 - m_Axis;

    // Kept in the same order as the children, since the placement loop looks up the cross-axis
    // sizes by index.
    std::vector<LayoutSizes> sizes;
    float sumMin = 0.0f, sumPreferred = 0.0f, sumFlexible = 0.0f;
    for (GameObject* child : children) {
        sizes.push_back(ChildSizes(rebuilder, *child));
        sumMin += Axis(sizes.back().Min, along);
        sumPreferred += Axis(sizes.back().Preferred, along);
        sumFlexible += Axis(sizes.back().Flexible, along);
    }
    float spacing = m_Spacing * static_cast<float>(children.size() - 1);
    float available = Axis(inner, along) - spacing;

    std::vector<float> lengths;
    if (available >= sumPreferred) {
        float extra = available - sumPreferred;
        for (const LayoutSizes& s : sizes) {
            // Extra space is split by flexible weight: 100 spare with weights 1 and 3 adds 25 and
            // 75. With no weights it stays unused here and goes to the alignment below.
            float share = sumFlexible > 0.0f ? extra * Axis(s.Flexible, along) / sumFlexible : 0.0f;
            lengths.push_back(Axis(s.Preferred, along) + share);
        }
    } else {
        // Not room for all preferred sizes: shrink each towards its minimum alike.
        float t = sumPreferred > sumMin
                      ? std::clamp((available - sumMin) / (sumPreferred - sumMin), 0.0f, 1.0f)
                      : 0.0f;
        // Minimums 40 and 60, preferred 100 each and 150 available give t = 0.5, so the lengths
        // are 70 and 80. Below the sum of minimums t is 0 and the line overflows.
        for (const LayoutSizes& s : sizes) {
            lengths.push_back(Axis(s.Min, along) + (Axis(s.Preferred, along) - Axis(s.Min, along)) * t);
        }
    }
    float used = spacing;
    for (float l : lengths)
        used += l;
    // An overflowing line has no free space to align, so it begins at the leading padding.
    float position =
        Axis(start, along) + std::max(0.0f, Axis(inner, along) - used) * AlignmentFraction(along);

    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        float crossSpace = Axis(inner, across);
        // A flexible child fills the cross space but never drops below its minimum; others stop at
        // their preferred size. The upper bound is raised to the minimum because std::clamp needs
        // ordered bounds.
        float crossLength = Axis(s.Flexible, across) > 0.0f
                                ? std::max(Axis(s.Min, across), crossSpace)
                                : std::clamp(crossSpace, Axis(s.Min, across),
                                             std::max(Axis(s.Min, across), Axis(s.Preferred, across)));
        if (!m_ControlSize[across]) {
            crossLength = Axis(s.Preferred, across);
        }
        // Unlike along the line, the difference may be negative: a centred child of 140 in a space
        // of 100 starts 20 before the padding edge and sticks out equally on both sides.
        float crossPosition = Axis(start, across) + (crossSpace - crossLength) * AlignmentFraction(across);
        RectTransform& rt = children[i]->GetRectTransform();
        if (along == 0) {
            Place(rt, position, crossPosition, lengths[i], crossLength);
        } else {
            Place(rt, crossPosition, position, crossLength, lengths[i]);
        }
        position += lengths[i] + m_Spacing;
    }
}

}  // namespace engine::widgets
