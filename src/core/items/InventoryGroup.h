#pragma once

#include "core/items/Inventory.h"

namespace GameCore {

// The held items split for the screens: courses still in progress, and everything else.
struct InventoryGroup {
    Inventory Temporal;
    Inventory Main;
};

}  // namespace GameCore
