/*
 * Loads a template through CellPrefabLoader on first use and caches only a successful result.
 */
#include "ui/items/factories/prefabs/LazyCellPrefab.h"

#include <utility>

#include "ui/items/factories/prefabs/CellPrefabLoader.h"
#include "values/Assert.h"

namespace ItemsView {

LazyCellPrefab::LazyCellPrefab(std::shared_ptr<engine::Engine> engine, std::string path)
    : m_Engine(std::move(engine)), m_Path(std::move(path)) {
    DebugUtils::Assert::IsNotNull(m_Engine);
    DebugUtils::Assert::IsNotEmpty(m_Path);
}

const CellPrefab* LazyCellPrefab::Get() {
    if (!m_Prefab) {
        m_Prefab = CellPrefabLoader::Load(*m_Engine, m_Path);
    }
    // The pointer leads into m_Prefab, so it must not outlive this object.
    return m_Prefab ? &*m_Prefab : nullptr;
}

}  // namespace ItemsView
