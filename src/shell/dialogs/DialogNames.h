#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "frame/game/GameState.h"
#include "frame/objects/IGameObjectFactory.h"
#include "shell/dialogs/DialogManager.h"

namespace GameView {

// The game's dialogs by name and the template path of each panel.
struct DialogNames {
    struct Entry {
        std::string_view Name;
        std::string_view Path;
    };

    static constexpr std::string_view Confirm = "Confirm";
    static constexpr std::string_view ConfirmOpposite = "ConfirmOpposite";
    static constexpr std::string_view ConfirmItem = "ConfirmItem";
    static constexpr std::string_view Info = "Info";
    static constexpr std::string_view Restart = "Restart";
    static constexpr std::string_view HardModeRestartPath = "Prefabs/HardModeRestartDialogPanel";

    // Every dialog of the game in registration order with its panel's path ("Restart" with the
    // path of an ordinary life; a hard-mode life opens HardModeRestartPath).
    static std::span<const Entry> All();
    // The dialogs whose panels are built, the only ones the factory opens.
    static std::span<const std::string_view> Registered();
    // The path of a name of All(), or none.
    static std::optional<std::string_view> PathOf(std::string_view name);
};

// Makes a new panel for a registered dialog name from its template, through the object factory.
class DialogFactory : public DialogManager::IDialogFactory {
public:
    using Inject = di::Deps<ProjectUtils::IGameObjectFactory>;

    explicit DialogFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

    // Fills the table with the names given (the registered ones when empty); the state is read
    // for "Restart" every time it is looked up.
    void SetResourcesPath(std::shared_ptr<ProjectUtils::GameState> gameState,
                          std::span<const std::string_view> names = {});

    std::optional<std::string> GetResourcesPath(std::string_view name) const;
    engine::GameObject* Create(std::string_view name) override;

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Factory;
    std::map<std::string, std::string, std::less<>> m_ResourcesPath;
    std::map<std::string, std::function<std::string()>, std::less<>> m_ConditionalPath;
};

}  // namespace GameView
