#pragma once

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/widgets/layout/ChildAlignment.h"
#include "engine/widgets/layout/LayoutSizes.h"
#include "engine/widgets/layout/Padding.h"

namespace engine::widgets {

class LayoutRebuilder;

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

}  // namespace engine::widgets
