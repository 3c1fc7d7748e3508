#pragma once

#include <string>

namespace ItemsView {

// A cell template known by path, with the height of its root measured once.
struct CellPrefab {
    std::string Path;
    float Height = 0.0f;
};

}  // namespace ItemsView
