#pragma once

#include "engine/Vector2.h"
#include "engine/widgets/layout/LayoutGroup.h"

namespace engine::widgets {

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

}  // namespace engine::widgets
