/*
 * Maps dialog names to template paths and creates panels from them through the object factory.
 * SetResourcesPath must run first, as an unknown name gives no path and a null panel.
 */
#include "shell/dialogs/DialogFactory.h"

#include <utility>

#include "values/Assert.h"

namespace GameView {

DialogFactory::DialogFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsTrue(m_Factory != nullptr);
}

void DialogFactory::SetResourcesPath(std::shared_ptr<ProjectUtils::GameState> gameState,
                                     std::span<const ProjectUtils::DialogTemplate> dialogs) {
    for (const ProjectUtils::DialogTemplate& dialog : dialogs) {
        if (!dialog.HardModePath.empty()) {
            // Both paths are copied into strings, so the function does not depend on the
            // template's views. With no game state the normal path is used.
            m_ConditionalPath[std::string(dialog.Name)] = [gameState, path = std::string(dialog.Path),
                                                           hardModePath = std::string(dialog.HardModePath)] {
                return gameState && gameState->HardMode ? hardModePath : path;
            };
        } else {
            m_ResourcesPath[std::string(dialog.Name)] = std::string(dialog.Path);
        }
    }
}

std::optional<std::string> DialogFactory::GetResourcesPath(std::string_view name) const {
    // This table is searched first, so a name present in both gets its fixed path.
    if (auto it = m_ResourcesPath.find(name); it != m_ResourcesPath.end()) {
        return it->second;
    }
    if (auto it = m_ConditionalPath.find(name); it != m_ConditionalPath.end()) {
        return it->second();
    }
    return std::nullopt;
}

engine::GameObject* DialogFactory::Create(std::string_view name) {
    std::optional<std::string> path = GetResourcesPath(name);
    if (!path) {
        // Stops here, so the object factory is not asked for an unknown dialog.
        return nullptr;
    }
    return m_Factory->Create(*path);
}

}  // namespace GameView
