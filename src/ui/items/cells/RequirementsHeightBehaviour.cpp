#include "ui/items/cells/RequirementsHeightBehaviour.h"

#include <algorithm>

#include "ui/items/model/InventoryItem.h"

namespace ItemsView {

float RequirementLinesLayout::HeightFor(std::size_t lines) const {
    const std::size_t extra = lines > FittingLines ? lines - FittingLines : 0;
    return BaseHeight + static_cast<float>(extra) * LineStep;
}

std::size_t RequirementLinesLayout::LinesOf(const Item& item) {
    const auto* cell = dynamic_cast<const InventoryItem*>(&item);
    // Counted for a hidden job too: a list keeps its rows' heights while the same list is shown
    // again, so the height must not follow a state that changes meanwhile.
    return cell ? cell->GetRequirements().size() : 0;
}

void RequirementsHeightBehaviour::SetItem(ItemPtr item) {
    const std::size_t lines = item ? RequirementLinesLayout::LinesOf(*item) : 0;
    engine::RectTransform& root = GetRectTransform();
    root.SetSizeDelta({root.GetSizeDelta().X, m_Layout.HeightFor(lines)});
    if (m_Lines) {
        engine::RectTransform& band = m_Lines->GetRectTransform();
        const float height = std::max(static_cast<float>(lines), 1.0f) * m_Layout.LineStep;
        band.SetSizeDelta({band.GetSizeDelta().X, height});
    }
}

}  // namespace ItemsView
