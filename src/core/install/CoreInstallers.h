#pragma once

#include <string_view>
#include <vector>

#include "di/Container.h"

namespace GameCore {

// The life simulation core's installers with their places in the game's root installer list, in
// that order. The composition root merges them into its list by position.
struct CoreInstallerEntry {
    int Position;
    std::string_view Name;
    void (*Install)(di::Container& container);
};

// Only the installers that exist.
const std::vector<CoreInstallerEntry>& GetCoreInstallers();

}  // namespace GameCore
