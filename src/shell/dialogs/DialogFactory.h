#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "frame/game/GameState.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/dialogs/DialogManager.h"

namespace GameView {

// Makes a new panel for a dialog of the bound template sources from its template, through the
// object factory.
class DialogFactory : public DialogManager::IDialogFactory {
public:
    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;

    explicit DialogFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

    // Fills the table with the dialogs given; for a dialog with a hard-mode panel the state is
    // read every time it is looked up.
    void SetResourcesPath(std::shared_ptr<ProjectUtils::GameState> gameState,
                          std::span<const ProjectUtils::DialogTemplate> dialogs);

    std::optional<std::string> GetResourcesPath(std::string_view name) const;
    engine::GameObject* Create(std::string_view name) override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::map<std::string, std::string, std::less<>> m_ResourcesPath;
    std::map<std::string, std::function<std::string()>, std::less<>> m_ConditionalPath;
};

}  // namespace GameView
