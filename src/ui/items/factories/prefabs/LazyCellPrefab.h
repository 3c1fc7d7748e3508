#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "ui/items/factories/prefabs/CellPrefab.h"

namespace ItemsView {

// One template looked up on first need and kept; a missing one is looked up again next time, as it
// may be registered later.
class LazyCellPrefab {
public:
    LazyCellPrefab(std::shared_ptr<engine::Engine> engine, std::string path);

    const std::string& Path() const { return m_Path; }
    engine::Engine& Engine() const { return *m_Engine; }
    // Null while there is no template.
    const CellPrefab* Get();
    // 0 without a template.
    float Height() {
        const CellPrefab* prefab = Get();
        return prefab != nullptr ? prefab->Height : 0.0f;
    }
    // The row the item takes; 0 without a template.
    float HeightOf(const ItemPtr& item) {
        const CellPrefab* prefab = Get();
        return prefab != nullptr ? prefab->HeightOf(item) : 0.0f;
    }

private:
    std::shared_ptr<engine::Engine> m_Engine;
    std::string m_Path;
    std::optional<CellPrefab> m_Prefab;
};

}  // namespace ItemsView
