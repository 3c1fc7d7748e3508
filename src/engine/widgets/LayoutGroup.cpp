#include "engine/widgets/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/widgets/Text.h"

namespace engine::widgets {

namespace {

float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}
float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.X : v.Y;
}

template <class T>
T* Enabled(const GameObject& object) {
    for (T* component : object.GetComponents<T>()) {
        if (component->IsEnabled()) {
            return component;
        }
    }
    return nullptr;
}

}  // namespace

float LayoutGroup::AlignmentFraction(int axis) const {
    int index = static_cast<int>(m_ChildAlignment);
    return axis == 0 ? static_cast<float>(index % 3) * 0.5f : static_cast<float>(index / 3) * 0.5f;
}

void LayoutGroup::Place(RectTransform& child, float left, float top, float width, float height) const {
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta({width, height});
    Vector2 pivot = child.GetPivot();
    child.SetAnchoredPosition({left + pivot.X * width, -(top + (1.0f - pivot.Y) * height)});
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(LayoutRebuilder& rebuilder, GameObject& child) const {
    LayoutSizes sizes = rebuilder.GetSizes(child);
    Vector2 current = child.GetRectTransform().GetRect().Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (!m_ControlSize[axis]) {
            Axis(sizes.Min, axis) = Axis(current, axis);
            Axis(sizes.Preferred, axis) = Axis(current, axis);
        }
        if (m_ForceExpand[axis]) {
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
            float share = sumFlexible > 0.0f ? extra * Axis(s.Flexible, along) / sumFlexible : 0.0f;
            lengths.push_back(Axis(s.Preferred, along) + share);
        }
    } else {
        // Not room for all preferred sizes: shrink each towards its minimum alike.
        float t = sumPreferred > sumMin
                      ? std::clamp((available - sumMin) / (sumPreferred - sumMin), 0.0f, 1.0f)
                      : 0.0f;
        for (const LayoutSizes& s : sizes) {
            lengths.push_back(Axis(s.Min, along) + (Axis(s.Preferred, along) - Axis(s.Min, along)) * t);
        }
    }
    float used = spacing;
    for (float l : lengths)
        used += l;
    float position =
        Axis(start, along) + std::max(0.0f, Axis(inner, along) - used) * AlignmentFraction(along);

    for (std::size_t i = 0; i < children.size(); ++i) {
        const LayoutSizes& s = sizes[i];
        float crossSpace = Axis(inner, across);
        float crossLength = Axis(s.Flexible, across) > 0.0f
                                ? std::max(Axis(s.Min, across), crossSpace)
                                : std::clamp(crossSpace, Axis(s.Min, across),
                                             std::max(Axis(s.Min, across), Axis(s.Preferred, across)));
        if (!m_ControlSize[across]) {
            crossLength = Axis(s.Preferred, across);
        }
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

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    m_Constraint = constraint;
    m_ConstraintCount = std::max(1, count);
}

int GridLayoutGroup::Columns(int childCount) const {
    switch (m_Constraint) {
        case Constraint::FixedColumnCount:
            return m_ConstraintCount;
        case Constraint::FixedRowCount:
            return std::max(1, (childCount + m_ConstraintCount - 1) / m_ConstraintCount);
        case Constraint::Flexible:
            break;
    }
    float width = GetRectTransform().GetRect().Width - m_Padding.Left - m_Padding.Right;
    float step = m_CellSize.X + m_Spacing.X;
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((width + m_Spacing.X + 0.001f) / step))) : 1;
}

LayoutSizes GridLayoutGroup::CalculateSizes(LayoutRebuilder& rebuilder) {
    int count = static_cast<int>(rebuilder.LayoutChildren(GetGameObject()).size());
    int columns = std::min(Columns(count), std::max(1, count));
    int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    LayoutSizes result;
    float width = m_Padding.Left + m_Padding.Right + static_cast<float>(columns) * m_CellSize.X +
                  static_cast<float>(std::max(0, columns - 1)) * m_Spacing.X;
    float height = m_Padding.Top + m_Padding.Bottom + static_cast<float>(rows) * m_CellSize.Y +
                   static_cast<float>(std::max(0, rows - 1)) * m_Spacing.Y;
    if (m_Constraint == Constraint::Flexible) {
        // A flexible grid fits the width it is given.
        width = m_Padding.Left + m_Padding.Right + m_CellSize.X;
    }
    result.Min = {width, height};
    result.Preferred = {width, height};
    return result;
}

void GridLayoutGroup::Arrange(LayoutRebuilder& rebuilder) {
    auto children = rebuilder.LayoutChildren(GetGameObject());
    if (children.empty()) {
        return;
    }
    int count = static_cast<int>(children.size());
    int columns = std::min(Columns(count), count);
    int rows = (count + columns - 1) / columns;
    Vector2 size = GetRectTransform().GetRect().Size();
    Vector2 block{static_cast<float>(columns) * m_CellSize.X + static_cast<float>(columns - 1) * m_Spacing.X,
                  static_cast<float>(rows) * m_CellSize.Y + static_cast<float>(rows - 1) * m_Spacing.Y};
    float left = m_Padding.Left +
                 std::max(0.0f, size.X - m_Padding.Left - m_Padding.Right - block.X) * AlignmentFraction(0);
    float top = m_Padding.Top +
                std::max(0.0f, size.Y - m_Padding.Top - m_Padding.Bottom - block.Y) * AlignmentFraction(1);
    for (int i = 0; i < count; ++i) {
        int column = i % columns;
        int row = i / columns;
        Place(children[static_cast<std::size_t>(i)]->GetRectTransform(),
              left + static_cast<float>(column) * (m_CellSize.X + m_Spacing.X),
              top + static_cast<float>(row) * (m_CellSize.Y + m_Spacing.Y), m_CellSize.X, m_CellSize.Y);
    }
}

std::vector<GameObject*> LayoutRebuilder::LayoutChildren(GameObject& object) const {
    std::vector<GameObject*> result;
    for (int i = 0; i < object.GetChildCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (LayoutElement* element = Enabled<LayoutElement>(*child);
            element != nullptr && element->GetIgnoreLayout()) {
            continue;
        }
        result.push_back(child);
    }
    return result;
}

LayoutSizes LayoutRebuilder::GetSizes(GameObject& object) {
    if (auto found = m_Sizes.find(&object); found != m_Sizes.end()) {
        return found->second;
    }
    LayoutSizes sizes;
    if (LayoutGroup* group = Enabled<LayoutGroup>(object)) {
        sizes = group->CalculateSizes(*this);
    } else if (Text* text = Enabled<Text>(object)) {
        sizes.Preferred = text->GetPreferredSize(m_Measurer);
    }
    if (LayoutElement* e = Enabled<LayoutElement>(object)) {
        if (e->MinWidth >= 0.0f)
            sizes.Min.X = e->MinWidth;
        if (e->MinHeight >= 0.0f)
            sizes.Min.Y = e->MinHeight;
        if (e->PreferredWidth >= 0.0f)
            sizes.Preferred.X = e->PreferredWidth;
        if (e->PreferredHeight >= 0.0f)
            sizes.Preferred.Y = e->PreferredHeight;
        if (e->FlexibleWidth >= 0.0f)
            sizes.Flexible.X = e->FlexibleWidth;
        if (e->FlexibleHeight >= 0.0f)
            sizes.Flexible.Y = e->FlexibleHeight;
    }
    sizes.Preferred = {std::max(sizes.Min.X, sizes.Preferred.X), std::max(sizes.Min.Y, sizes.Preferred.Y)};
    m_Sizes[&object] = sizes;
    return sizes;
}

void LayoutRebuilder::Rebuild(GameObject& root) {
    m_Sizes.clear();
    Apply(root);
}

void LayoutRebuilder::Apply(GameObject& object) {
    if (!object.IsActiveSelf()) {
        return;
    }
    if (ContentSizeFitter* fitter = Enabled<ContentSizeFitter>(object)) {
        RectTransform& rt = object.GetRectTransform();
        LayoutSizes sizes = GetSizes(object);
        Vector2 parent = rt.GetParentRect().Size();
        Vector2 delta = rt.GetSizeDelta();
        for (int axis = 0; axis < 2; ++axis) {
            ContentSizeFitter::FitMode mode =
                axis == 0 ? fitter->GetHorizontalFit() : fitter->GetVerticalFit();
            if (mode == ContentSizeFitter::FitMode::Unconstrained) {
                continue;
            }
            float wanted =
                Axis(mode == ContentSizeFitter::FitMode::MinSize ? sizes.Min : sizes.Preferred, axis);
            float anchorSpan = Axis(rt.GetAnchorMax(), axis) - Axis(rt.GetAnchorMin(), axis);
            Axis(delta, axis) = wanted - anchorSpan * Axis(parent, axis);
        }
        rt.SetSizeDelta(delta);
    }
    if (LayoutGroup* group = Enabled<LayoutGroup>(object)) {
        group->Arrange(*this);
    }
    for (int i = 0; i < object.GetChildCount(); ++i) {
        Apply(*object.GetChild(i));
    }
}

}  // namespace engine::widgets
