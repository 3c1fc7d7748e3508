#pragma once

#include <string>

#include "shell/navigation/InventorySection.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"

namespace GameView {

// A layer of item lists opened on one of its sections, optionally on one item.
class InventoryGameLocation final : public GameLocation {
public:
    InventoryGameLocation(GameLayer layer, std::string section, std::string item = {})
        : GameLocation(layer), m_Section(std::move(section)), m_Item(std::move(item)) {}
    const std::string& Section() const { return m_Section; }
    const std::string& Item() const { return m_Item; }

private:
    std::string m_Section;
    std::string m_Item;
};

// A location on the section's layer, opened on that section with an item to focus (none when empty).
InventoryGameLocation MakeInventoryLocation(InventorySection section, std::string item = {});

}  // namespace GameView
