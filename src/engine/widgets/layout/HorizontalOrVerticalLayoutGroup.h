#pragma once

#include "engine/widgets/layout/LayoutGroup.h"

namespace engine::widgets {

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

}  // namespace engine::widgets
