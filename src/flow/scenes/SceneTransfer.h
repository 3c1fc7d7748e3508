/*
 * Declares the single entry point for changing scenes, with its two inputs: Settings maps scene
 * roles to names, and IGameInfo answers questions about the saved game. Callers reach it directly
 * or through the ISceneTransfer and ISceneReopener interfaces, and the requests end in the shared
 * SceneLoader. It keeps no loading state of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "flow/scenes/SceneLoader.h"
#include "frame/game/GameStatus.h"
#include "frame/game/ISceneTransfer.h"
#include "util/localization/LanguageManager.h"

namespace ProjectUtils {

// Opens the game's scenes by their role, and picks the first scene from the saved game.
class SceneTransfer final : public LocalizationUtils::LanguageManager::ISceneReopener, public ISceneTransfer {
public:
    using Completion = SceneLoader::Completion;

    // The constructor rejects empty names, but the fields stay public and writable, so later
    // changes are not checked.
    struct Settings {
        Settings(std::string newGameScene, std::string coreScene, std::string gameOverScene,
                 std::string introScene, std::string finaleScene, std::string metaScene,
                 std::string garageScene, std::string yachtScene, std::string logInScene);

        std::string NewGameScene;
        std::string CoreScene;
        std::string GameOverScene;
        std::string IntroScene;
        std::string FinaleScene;
        std::string MetaScene;
        std::string GarageScene;
        std::string YachtScene;
        std::string LogInScene;

        // The scenes the game ships with.
        static std::shared_ptr<Settings> CreateDefault();
    };

    // What the first scene depends on.
    class IGameInfo {
    public:
        virtual ~IGameInfo() = default;
        virtual bool ShouldAskForAuthentication() const = 0;
        virtual bool HasActiveGame() const = 0;
        virtual bool IsWon() const = 0;
        virtual bool IsFinished() const = 0;
        virtual bool ShouldRestartPreviousGame() const = 0;
        // Not const, unlike the questions around it, because it changes the game instead of
        // reporting on it.
        virtual void RestartPreviousGame() = 0;
        // Asked whenever the game scene is opened, not just for the first scene.
        virtual bool ShouldShowIntro() const = 0;
    };

    using Inject = di::Deps<SceneLoader, IGameInfo, Settings>;

    // The three pointers must not be null, since the methods use them without a test.
    SceneTransfer(std::shared_ptr<SceneLoader> loader, std::shared_ptr<IGameInfo> gameInfo,
                  std::shared_ptr<Settings> settings);

    void OpenStartScene(bool async, Completion completion = {});
    // The intro story while the tutorial still has to show it, else the core scene.
    void OpenGameScene(bool async, Completion completion = {}) override;
    // Default arguments follow the static type of the call, so a caller holding an ISceneTransfer
    // gets the defaults declared there, not these.
    void OpenNewGameScene(bool async, Completion completion = {}) override;
    void OpenGameOverScene(bool async, Completion completion = {}) override;
    void OpenFinaleScene(bool async, Completion completion = {}) override;
    void OpenMetaScene(bool async, Completion completion = {});
    void OpenGarageScene(bool async, Completion completion = {});
    void OpenYachtScene(bool async, Completion completion = {});
    // The async flag has no default here, so a call without arguments picks the ISceneReopener
    // override below and is not ambiguous.
    void ReopenCurrentScene(bool async, Completion completion = {});
    // Opens a scene by its plain name, which need not be one of those in Settings.
    void OpenScene(const std::string& name, bool async, Completion completion = {});
    std::string GetCurrentScene() const { return m_Loader->GetCurrentScene(); }

    // A language change rebuilds the current scene.
    void ReopenCurrentScene() override { ReopenCurrentScene(true); }

    // The reference stays valid as long as this object lives, because m_Settings shares ownership
    // of the settings.
    const Settings& GetSettings() const { return *m_Settings; }

private:
    std::shared_ptr<SceneLoader> m_Loader;
    std::shared_ptr<IGameInfo> m_GameInfo;
    std::shared_ptr<Settings> m_Settings;
};

}  // namespace ProjectUtils
