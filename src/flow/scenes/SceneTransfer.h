#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "flow/GameStarter.h"
#include "frame/game/GameState.h"
#include "frame/game/GameStatus.h"
#include "frame/game/ISceneTransfer.h"
#include "shell/scene/LoadIndicator.h"
#include "shell/tasks/Task.h"
#include "shell/tasks/TasksQueue.h"
#include "util/localization/LanguageManager.h"

namespace ProjectUtils {

// Waits in the task queue for a scene load, so no dialog starts in a scene about to go away.
class SceneTransferTask final : public GameTasks::ITask {
public:
    static constexpr int TaskPriority = 3;

    explicit SceneTransferTask(std::shared_ptr<engine::SceneLoadOperation> operation)
        : m_Operation(std::move(operation)) {}

    int Priority() const override { return TaskPriority; }
    bool IsReady(std::string_view) override { return true; }
    void Start(std::string_view) override {}
    bool IsCompleted() override { return m_Operation->IsDone(); }
    bool DoNotRemove() const override { return false; }

private:
    std::shared_ptr<engine::SceneLoadOperation> m_Operation;
};

// Loads one scene at a time in place of the current one. While an asynchronous load runs, a
// second request is dropped and its completion runs at once; the load indicator shows and the
// task queue holds until the load completes (each when bound).
class SceneLoader {
public:
    using Completion = std::function<void()>;
    using Inject =
        di::Deps<engine::Engine, di::Optional<GameView::ILoadIndicator>, di::Optional<GameTasks::TasksQueue>>;

    explicit SceneLoader(std::shared_ptr<engine::Engine> engine,
                         di::Optional<GameView::ILoadIndicator> indicator = {},
                         di::Optional<GameTasks::TasksQueue> tasks = {});

    void Load(const std::string& sceneName, bool async, Completion completion = {});
    bool IsLoading() const;
    // 0..1 for the running load; 1 when nothing loads.
    float GetLoadProgress() const;
    std::string GetCurrentScene() const;

private:
    std::shared_ptr<engine::Engine> m_Engine;
    std::shared_ptr<GameView::ILoadIndicator> m_LoadIndicator;
    std::shared_ptr<GameTasks::TasksQueue> m_TasksQueue;
    std::shared_ptr<engine::SceneLoadOperation> m_Operation;
    Completion m_Completion;
};

// Opens the game's scenes by their role, and picks the first scene from the saved game.
class SceneTransfer final : public LocalizationUtils::LanguageManager::ISceneReopener, public ISceneTransfer {
public:
    using Completion = SceneLoader::Completion;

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
        virtual void RestartPreviousGame() = 0;
        virtual bool ShouldShowIntro() const = 0;
    };

    using Inject = di::Deps<SceneLoader, IGameInfo, Settings>;

    SceneTransfer(std::shared_ptr<SceneLoader> loader, std::shared_ptr<IGameInfo> gameInfo,
                  std::shared_ptr<Settings> settings);

    void OpenStartScene(bool async, Completion completion = {});
    // The intro story while the tutorial still has to show it, else the core scene.
    void OpenGameScene(bool async, Completion completion = {}) override;
    void OpenNewGameScene(bool async, Completion completion = {}) override;
    void OpenGameOverScene(bool async, Completion completion = {}) override;
    void OpenFinaleScene(bool async, Completion completion = {});
    void OpenMetaScene(bool async, Completion completion = {});
    void OpenGarageScene(bool async, Completion completion = {});
    void OpenYachtScene(bool async, Completion completion = {});
    void ReopenCurrentScene(bool async, Completion completion = {});
    void OpenScene(const std::string& name, bool async, Completion completion = {});
    std::string GetCurrentScene() const { return m_Loader->GetCurrentScene(); }

    // A language change rebuilds the current scene.
    void ReopenCurrentScene() override { ReopenCurrentScene(true); }

    const Settings& GetSettings() const { return *m_Settings; }

private:
    std::shared_ptr<SceneLoader> m_Loader;
    std::shared_ptr<IGameInfo> m_GameInfo;
    std::shared_ptr<Settings> m_Settings;
};

// The saved game's answers. Without a tutorial feature the intro counts as seen.
class SceneTransferGameInfo final : public SceneTransfer::IGameInfo {
public:
    using Inject = di::Deps<GameState, GameStarter>;

    SceneTransferGameInfo(std::shared_ptr<GameState> state, std::shared_ptr<GameStarter> starter);

    bool ShouldAskForAuthentication() const override { return false; }
    bool HasActiveGame() const override { return m_State->Status == GameStatus::Active; }
    bool IsWon() const override { return m_State->Status == GameStatus::Won; }
    bool IsFinished() const override { return m_State->Status == GameStatus::Finished; }
    bool ShouldRestartPreviousGame() const override {
        return m_State->Status == GameStatus::Finished && m_State->HardMode;
    }
    void RestartPreviousGame() override { m_Starter->StartInHardMode(); }
    bool ShouldShowIntro() const override { return false; }

private:
    std::shared_ptr<GameState> m_State;
    std::shared_ptr<GameStarter> m_Starter;
};

}  // namespace ProjectUtils
