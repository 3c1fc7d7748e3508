#pragma once

#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "ui/items/factories/prefabs/CellPrefab.h"

namespace ItemsView {

// Looks a template up and measures it: built once, uninjected, under an inactive holder, so
// none of its components wakes.
class CellPrefabLoader {
public:
    static std::optional<CellPrefab> Load(engine::Engine& engine, std::string_view path);
};

}  // namespace ItemsView
