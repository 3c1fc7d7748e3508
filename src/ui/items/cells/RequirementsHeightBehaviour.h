#pragma once

#include <cstddef>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace ItemsView {

// How a cell makes room for its requirement lines, which stack one under the other below its
// other parts: it keeps its template's height while the lines fit, and grows by a line for each
// one more.
struct RequirementLinesLayout {
    float BaseHeight = 0.0f;
    std::size_t FittingLines = 0;
    // A line and the gap under it.
    float LineStep = 0.0f;

    float HeightFor(std::size_t lines) const;
    // The lines of the item: none for an item that is no inventory item.
    static std::size_t LinesOf(const Item& item);
};

// Sizes the cell and its band of lines for the item it is given; the cell factories ask the same
// layout for the row's height, so the list and the cell agree.
class RequirementsHeightBehaviour final : public engine::Behaviour, public IItemComponent {
public:
    RequirementLinesLayout m_Layout;
    engine::GameObject* m_Lines = nullptr;

    void SetItem(ItemPtr item) override;
};

}  // namespace ItemsView
