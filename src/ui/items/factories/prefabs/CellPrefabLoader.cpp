/*
 * Builds a throwaway copy of a template to read its height and requirement-line layout, then
 * destroys it.
 */
#include "ui/items/factories/prefabs/CellPrefabLoader.h"

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"

namespace ItemsView {

std::optional<CellPrefab> CellPrefabLoader::Load(engine::Engine& engine, std::string_view path) {
    engine::Templates& templates = engine.GetTemplates();
    if (path.empty() || !templates.Has(path)) {
        return std::nullopt;
    }
    engine::GameObject* holder = engine.GetScenes().GetActiveScene().CreateObject("CellPrefabProbe");
    // Must precede Instantiate, so that the probe is inactive from the start.
    holder->SetActive(false);
    CellPrefab prefab{std::string(path), 0.0f, std::nullopt};
    // If no object comes back, the prefab is still returned, with height 0 and no layout.
    if (engine::GameObject* probe = templates.Instantiate(path, holder, [](engine::Component&) {})) {
        prefab.Height = probe->GetRectTransform().GetSizeDelta().Y;
        if (const auto* lines = probe->GetComponent<RequirementsHeightBehaviour>()) {
            prefab.Lines = lines->m_Layout;
        }
    }
    holder->DestroyImmediate();
    return prefab;
}

}  // namespace ItemsView
