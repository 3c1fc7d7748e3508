#pragma once

#include <memory>
#include <string>

#include "core/CharacterState.h"
#include "di/Deps.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/GameState.h"
#include "frame/game/IHardModeStarter.h"
#include "frame/save/RestartSettings.h"
#include "frame/save/SaveProcessor.h"

namespace ProjectUtils {

// Begins a new life in one of three ways. Each restarts every save handler with the life's
// settings and refreshes the screens; nothing is written until the next save.
class GameStarter final : public IHardModeStarter {
public:
    using Inject = di::Deps<GameState, GameView::CharacterState, SaveSystem::SaveProcessor, UpdateDispatcher>;

    GameStarter(std::shared_ptr<GameState> gameState,
                std::shared_ptr<GameView::CharacterState> characterState,
                std::shared_ptr<SaveSystem::SaveProcessor> saveProcessor,
                std::shared_ptr<UpdateDispatcher> updateDispatcher);

    // The first life always shows the tutorial, unless it is started in development mode.
    bool IsTutorialForced() const;

    // A new character, from the new-game scene. The tutorial choice counts from the second life on.
    void Start(const std::string& name, const std::string& model, bool showTutorial, bool developmentMode);
    // A hard-mode life with the current character, without the tutorial.
    void StartInHardMode() override;
    // A new life after a bankruptcy: the character and the life's flags stay, the count of lives too.
    void GoBankrupt();

private:
    SaveSystem::RestartSettings StartSettings(const std::string& name, const std::string& model,
                                              bool showTutorial, bool developmentMode) const;
    SaveSystem::RestartSettings HardModeSettings() const;
    SaveSystem::RestartSettings BankruptSettings() const;
    void StartNewGame(const SaveSystem::RestartSettings& settings);

    std::shared_ptr<GameState> m_GameState;
    std::shared_ptr<GameView::CharacterState> m_CharacterState;
    std::shared_ptr<SaveSystem::SaveProcessor> m_SaveProcessor;
    std::shared_ptr<UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace ProjectUtils
