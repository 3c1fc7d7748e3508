#pragma once

#include <string>
#include <vector>

#include "frame/save/SaveRecord.h"

namespace GameCore {

struct ItemsState {
    // Held item names in inventory order.
    std::vector<std::string> Items;
};

SAVE_RECORD(ItemsState, Items)

}  // namespace GameCore
