/*
 * Lays children out in cells of one size, filling each row before starting the next. Both the size
 * request and the placement derive the column count from the same helper, then round the row count
 * up. A flexible grid reads that count from its rectangle's current width, so the width has to be
 * settled before the height it asks for is meaningful.
 */
#include "engine/widgets/layout/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/widgets/layout/LayoutRebuilder.h"

namespace engine::widgets {

void GridLayoutGroup::SetConstraint(Constraint constraint, int count) {
    m_Constraint = constraint;
    m_ConstraintCount = std::max(1, count);
}

int GridLayoutGroup::Columns(int childCount) const {
    switch (m_Constraint) {
        case Constraint::FixedColumnCount:
            return m_ConstraintCount;
        case Constraint::FixedRowCount:
            // Rounds up so that no child is left over: 7 children in 3 rows need (7 + 2) / 3 = 3
            // columns.
            return std::max(1, (childCount + m_ConstraintCount - 1) / m_ConstraintCount);
        case Constraint::Flexible:
            break;
    }
    float width = GetRectTransform().GetRect().Width - m_Padding.Left - m_Padding.Right;
    float step = m_CellSize.X + m_Spacing.X;
    // n cells have only n - 1 gaps, so one spacing is added to the width before dividing: width
    // 320, cell 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps an exact fit from losing a
    // column to float rounding.
    return step > 0.0f ? std::max(1, static_cast<int>(std::floor((width + m_Spacing.X + 0.001f) / step))) : 1;
}

LayoutSizes GridLayoutGroup::CalculateSizes(LayoutRebuilder& rebuilder) {
    int count = static_cast<int>(rebuilder.LayoutChildren(GetGameObject()).size());
    // Columns beyond the child count would only widen the request. The lower bound of 1 keeps the
    // row division valid for an empty grid.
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
    // Free space is cut off at zero, so a block too large for the group starts at the padding and
    // overflows right and down, whatever the alignment.
    float left = m_Padding.Left +
                 std::max(0.0f, size.X - m_Padding.Left - m_Padding.Right - block.X) * AlignmentFraction(0);
    float top = m_Padding.Top +
                std::max(0.0f, size.Y - m_Padding.Top - m_Padding.Bottom - block.Y) * AlignmentFraction(1);
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 lands in column 1 of row 1.
        int column = i % columns;
        int row = i / columns;
        Place(children[static_cast<std::size_t>(i)]->GetRectTransform(),
              left + static_cast<float>(column) * (m_CellSize.X + m_Spacing.X),
              top + static_cast<float>(row) * (m_CellSize.Y + m_Spacing.Y), m_CellSize.X, m_CellSize.Y);
    }
}

}  // namespace engine::widgets
