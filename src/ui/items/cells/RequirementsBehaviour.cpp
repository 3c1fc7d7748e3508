/*
 * Turns an item's requirements into the cell's lines and hides the panel when there are none.
 */
#include "ui/items/cells/RequirementsBehaviour.h"

#include <memory>
#include <vector>

#include "ui/items/model/InventoryItem.h"
#include "ui/items/requirements/IRequirement.h"

namespace ItemsView {

void RequirementsBehaviour::SetItem(ItemPtr item) {
    std::vector<RequirementsView::RequirementPtr> lines;
    // Any other item, or none, leaves the lines empty, so the list is still set and a reused cell
    // drops its former lines.
    if (auto inventory = std::dynamic_pointer_cast<const InventoryItem>(item)) {
        lines = inventory->GetRequirements();
    }
    if (m_ContentPanel != nullptr) {
        m_ContentPanel->SetActive(!lines.empty());
    }
    if (m_RequirementsList != nullptr) {
        m_RequirementsList->Set(lines);
    }
}

}  // namespace ItemsView
