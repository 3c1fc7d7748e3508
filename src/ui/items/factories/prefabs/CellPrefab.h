#pragma once

#include <optional>
#include <string>

#include "ui/items/cells/RequirementsHeightBehaviour.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// A cell template known by path, with the height of its root measured once.
struct CellPrefab {
    std::string Path;
    float Height = 0.0f;
    // How the cell grows with its requirement lines, when it shows them.
    std::optional<RequirementLinesLayout> Lines;

    // The row an item takes in a list.
    float HeightOf(const ItemPtr& item) const {
        return Lines && item ? Lines->HeightFor(RequirementLinesLayout::LinesOf(*item)) : Height;
    }
};

}  // namespace ItemsView
