#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/widgets/TextMarkup.h"

namespace engine::widgets {

class LayoutRebuilder;

// The sizes an object asks of a layout group, per axis.
struct LayoutSizes {
    Vector2 Min;
    Vector2 Preferred;
    Vector2 Flexible;
};

// Overrides the sizes an object asks for (negative: not set), or keeps it out of layouts.
class LayoutElement : public Behaviour {
public:
    bool GetIgnoreLayout() const { return m_IgnoreLayout; }
    void SetIgnoreLayout(bool value) { m_IgnoreLayout = value; }
    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
    float FlexibleWidth = -1.0f;
    float FlexibleHeight = -1.0f;

private:
    bool m_IgnoreLayout = false;
};

struct Padding {
    float Left = 0.0f;
    float Right = 0.0f;
    float Top = 0.0f;
    float Bottom = 0.0f;
};

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places the active children of its object that do not ignore layout. Children are anchored to
// the top-left corner of the group's rectangle.
class LayoutGroup : public Behaviour {
public:
    Padding GetPadding() const { return m_Padding; }
    void SetPadding(Padding padding) { m_Padding = padding; }
    ChildAlignment GetChildAlignment() const { return m_ChildAlignment; }
    void SetChildAlignment(ChildAlignment alignment) { m_ChildAlignment = alignment; }

    // The sizes the group asks for, from its children's.
    virtual LayoutSizes CalculateSizes(LayoutRebuilder& rebuilder) = 0;
    // Sizes and places the children within the group's rectangle.
    virtual void Arrange(LayoutRebuilder& rebuilder) = 0;

protected:
    // The share of free space left of (axis 0) or above (axis 1) the children.
    float AlignmentFraction(int axis) const;
    // Sets a child's rectangle from its distance to the group's left and top edges.
    void Place(RectTransform& child, float left, float top, float width, float height) const;

    Padding m_Padding;
    ChildAlignment m_ChildAlignment = ChildAlignment::UpperLeft;
};

// Children in a row (axis 0) or a column (axis 1).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float GetSpacing() const { return m_Spacing; }
    void SetSpacing(float spacing) { m_Spacing = spacing; }
    // Whether the group sets its children's width or height from their sizes.
    bool GetChildControlWidth() const { return m_ControlSize[0]; }
    bool GetChildControlHeight() const { return m_ControlSize[1]; }
    void SetChildControlSize(bool width, bool height) { m_ControlSize[0] = width, m_ControlSize[1] = height; }
    // Whether children share the free space as if each were flexible.
    bool GetChildForceExpandWidth() const { return m_ForceExpand[0]; }
    bool GetChildForceExpandHeight() const { return m_ForceExpand[1]; }
    void SetChildForceExpand(bool width, bool height) { m_ForceExpand[0] = width, m_ForceExpand[1] = height; }

    LayoutSizes CalculateSizes(LayoutRebuilder& rebuilder) override;
    void Arrange(LayoutRebuilder& rebuilder) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : m_Axis(axis) {}

private:
    LayoutSizes ChildSizes(LayoutRebuilder& rebuilder, GameObject& child) const;

    int m_Axis;
    float m_Spacing = 0.0f;
    bool m_ControlSize[2] = {true, true};
    bool m_ForceExpand[2] = {false, false};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Children in cells of one size, row by row from the upper-left corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 GetCellSize() const { return m_CellSize; }
    void SetCellSize(Vector2 size) { m_CellSize = size; }
    Vector2 GetSpacing() const { return m_Spacing; }
    void SetSpacing(Vector2 spacing) { m_Spacing = spacing; }
    Constraint GetConstraint() const { return m_Constraint; }
    // The count is at least 1.
    void SetConstraint(Constraint constraint, int count = 1);
    int GetConstraintCount() const { return m_ConstraintCount; }

    LayoutSizes CalculateSizes(LayoutRebuilder& rebuilder) override;
    void Arrange(LayoutRebuilder& rebuilder) override;

private:
    int Columns(int childCount) const;

    Vector2 m_CellSize{100.0f, 100.0f};
    Vector2 m_Spacing;
    Constraint m_Constraint = Constraint::Flexible;
    int m_ConstraintCount = 1;
};

// Sizes its own object to the sizes it asks for (its layout group's or its text's).
class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode GetHorizontalFit() const { return m_Fit[0]; }
    FitMode GetVerticalFit() const { return m_Fit[1]; }
    void SetFit(FitMode horizontal, FitMode vertical) { m_Fit[0] = horizontal, m_Fit[1] = vertical; }

private:
    FitMode m_Fit[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

// One layout pass over a tree: sizes are asked bottom-up, then fitters and groups set rectangles
// top-down, parents before children.
class LayoutRebuilder {
public:
    explicit LayoutRebuilder(ITextMeasurer& measurer) : m_Measurer(measurer) {}

    void Rebuild(GameObject& root);

    // The sizes object asks for in this pass (remembered until the next Rebuild).
    LayoutSizes GetSizes(GameObject& object);
    // The active children that take part in layout.
    std::vector<GameObject*> LayoutChildren(GameObject& object) const;
    ITextMeasurer& GetMeasurer() { return m_Measurer; }

private:
    void Apply(GameObject& object);

    ITextMeasurer& m_Measurer;
    std::unordered_map<const GameObject*, LayoutSizes> m_Sizes;
};

}  // namespace engine::widgets
