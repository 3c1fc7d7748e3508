/*
 * Turns the current game state and character into restart settings, hands them to the save
 * processor and then posts an update. The three public starts differ just in how they fill the
 * settings: from the caller's arguments, or from the stored character with the life's flags fixed
 * or carried over. The settings are a finished value before the restart begins, because the
 * restart's handlers overwrite the very state they are read from.
 */
#include "flow/GameStarter.h"

namespace ProjectUtils {

GameStarter::GameStarter(std::shared_ptr<GameState> gameState,
                         std::shared_ptr<GameView::CharacterState> characterState,
                         std::shared_ptr<SaveSystem::SaveProcessor> saveProcessor,
                         std::shared_ptr<UpdateDispatcher> updateDispatcher)
    : m_GameState(std::move(gameState)),
      m_CharacterState(std::move(characterState)),
      m_SaveProcessor(std::move(saveProcessor)),
      m_UpdateDispatcher(std::move(updateDispatcher)) {}

bool GameStarter::IsTutorialForced() const {
    return m_GameState->GamesCount == 0;
}

SaveSystem::RestartSettings GameStarter::StartSettings(const std::string& name, const std::string& model,
                                                       bool showTutorial, bool developmentMode) const {
    SaveSystem::RestartSettings settings;
    settings.GameNumber = m_GameState->GamesCount;
    settings.CharacterName = name;
    settings.CharacterModel = model;
    settings.HardMode = false;
    // Before the first life the caller's choice is ignored. With GamesCount 0 and developmentMode
    // false this gives true even if showTutorial is false; with GamesCount 1 the same arguments
    // give false.
    settings.ShowTutorial = m_GameState->GamesCount > 0 ? showTutorial : !developmentMode;
    settings.DevelopmentMode = developmentMode;
    settings.Bankrupt = false;
    return settings;
}

SaveSystem::RestartSettings GameStarter::HardModeSettings() const {
    SaveSystem::RestartSettings settings;
    settings.GameNumber = m_GameState->GamesCount;
    settings.CharacterName = m_CharacterState->Name;
    settings.CharacterModel = m_CharacterState->Model;
    settings.HardMode = true;
    settings.ShowTutorial = false;
    settings.DevelopmentMode = m_GameState->DevelopmentMode;
    settings.Bankrupt = false;
    return settings;
}

SaveSystem::RestartSettings GameStarter::BankruptSettings() const {
    SaveSystem::RestartSettings settings;
    settings.GameNumber = m_GameState->GamesCount;
    settings.CharacterName = m_CharacterState->Name;
    settings.CharacterModel = m_CharacterState->Model;
    settings.HardMode = m_GameState->HardMode;
    settings.ShowTutorial = m_GameState->ShowTutorial;
    settings.DevelopmentMode = m_GameState->DevelopmentMode;
    // GameNumber is filled as in the other starts, so this flag is what marks the restart as a
    // bankruptcy.
    settings.Bankrupt = true;
    return settings;
}

void GameStarter::Start(const std::string& name, const std::string& model, bool showTutorial,
                        bool developmentMode) {
    StartNewGame(StartSettings(name, model, showTutorial, developmentMode));
}

void GameStarter::StartInHardMode() {
    StartNewGame(HardModeSettings());
}

void GameStarter::GoBankrupt() {
    StartNewGame(BankruptSettings());
}

void GameStarter::StartNewGame(const SaveSystem::RestartSettings& settings) {
    m_SaveProcessor->Restart(settings);
    // Posted after Restart returns, so that observers refresh from the new life's state and not
    // from the old one.
    m_UpdateDispatcher->Post();
}

}  // namespace ProjectUtils
