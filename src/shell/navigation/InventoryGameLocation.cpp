/*
 * Builds an inventory location from a section alone, looking up its layer and name and passing the
 * item along.
 */
#include "shell/navigation/InventoryGameLocation.h"

#include <utility>

#include "shell/navigation/InventorySection.h"

namespace GameView {

InventoryGameLocation MakeInventoryLocation(InventorySection section, std::string item) {
    return InventoryGameLocation(ToGameLayer(section), std::string(InventorySectionName(section)),
                                 std::move(item));
}

}  // namespace GameView
