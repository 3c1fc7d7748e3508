#include "flow/scenes/SceneTransfer.h"

#include <stdexcept>
#include <utility>

#include "shell/tasks/TasksLocation.h"

namespace ProjectUtils {

SceneLoader::SceneLoader(std::shared_ptr<engine::Engine> engine,
                         di::Optional<GameView::ILoadIndicator> indicator,
                         di::Optional<GameTasks::TasksQueue> tasks)
    : m_Engine(std::move(engine)), m_LoadIndicator(std::move(indicator)), m_TasksQueue(std::move(tasks)) {}

void SceneLoader::Load(const std::string& sceneName, bool async, Completion completion) {
    if (IsLoading()) {
        if (completion) {
            completion();
        }
        return;
    }
    if (!async) {
        m_Engine->GetScenes().Load(sceneName);
        if (completion) {
            completion();
        }
        return;
    }
    auto operation = m_Engine->GetScenes().LoadAsync(sceneName);
    if (!operation) {
        // Unknown scene or a load of the engine's own under way: logged by the scene manager.
        if (completion) {
            completion();
        }
        return;
    }
    if (m_LoadIndicator) {
        m_LoadIndicator->Show(false);
    }
    m_Operation = operation;
    m_Completion = std::move(completion);
    operation->OnCompleted([this, operation] {
        if (m_Operation != operation) {
            return;
        }
        if (m_LoadIndicator) {
            m_LoadIndicator->Hide();
        }
        m_Operation.reset();
        Completion done = std::exchange(m_Completion, {});
        if (done) {
            done();
        }
    });
    if (m_TasksQueue) {
        m_TasksQueue->AddTask(std::make_shared<SceneTransferTask>(operation));
        m_TasksQueue->StartNextTask(GameTasks::TasksLocation::Global);
    }
}

bool SceneLoader::IsLoading() const {
    return m_Operation && !m_Operation->IsDone();
}

float SceneLoader::GetLoadProgress() const {
    return m_Operation ? m_Operation->GetProgress() : 1.0f;
}

std::string SceneLoader::GetCurrentScene() const {
    return m_Engine->GetScenes().GetActiveSceneName();
}

SceneTransfer::Settings::Settings(std::string newGameScene, std::string coreScene, std::string gameOverScene,
                                  std::string introScene, std::string finaleScene, std::string metaScene,
                                  std::string garageScene, std::string yachtScene, std::string logInScene)
    : NewGameScene(std::move(newGameScene)),
      CoreScene(std::move(coreScene)),
      GameOverScene(std::move(gameOverScene)),
      IntroScene(std::move(introScene)),
      FinaleScene(std::move(finaleScene)),
      MetaScene(std::move(metaScene)),
      GarageScene(std::move(garageScene)),
      YachtScene(std::move(yachtScene)),
      LogInScene(std::move(logInScene)) {
    for (const std::string* name : {&NewGameScene, &CoreScene, &GameOverScene, &IntroScene, &FinaleScene,
                                    &MetaScene, &GarageScene, &YachtScene, &LogInScene}) {
        if (name->empty()) {
            throw std::invalid_argument("SceneTransfer::Settings: every scene needs a name");
        }
    }
}

std::shared_ptr<SceneTransfer::Settings> SceneTransfer::Settings::CreateDefault() {
    return std::make_shared<Settings>("NewGameScene", "Core", "GameOverScene", "PlotTutorial", "Finale",
                                      "Meta", "Garage", "Ships", "LogInScene");
}

SceneTransfer::SceneTransfer(std::shared_ptr<SceneLoader> loader, std::shared_ptr<IGameInfo> gameInfo,
                             std::shared_ptr<Settings> settings)
    : m_Loader(std::move(loader)), m_GameInfo(std::move(gameInfo)), m_Settings(std::move(settings)) {}

void SceneTransfer::OpenStartScene(bool async, Completion completion) {
    if (m_GameInfo->ShouldAskForAuthentication()) {
        OpenScene(m_Settings->LogInScene, async, std::move(completion));
    } else if (m_GameInfo->HasActiveGame()) {
        OpenGameScene(async, std::move(completion));
    } else if (m_GameInfo->IsWon()) {
        OpenFinaleScene(async, std::move(completion));
    } else if (m_GameInfo->IsFinished()) {
        OpenGameOverScene(async, std::move(completion));
    } else if (m_GameInfo->ShouldRestartPreviousGame()) {
        m_GameInfo->RestartPreviousGame();
        OpenGameScene(async, std::move(completion));
    } else {
        OpenNewGameScene(async, std::move(completion));
    }
}

void SceneTransfer::OpenGameScene(bool async, Completion completion) {
    OpenScene(m_GameInfo->ShouldShowIntro() ? m_Settings->IntroScene : m_Settings->CoreScene, async,
              std::move(completion));
}

void SceneTransfer::OpenNewGameScene(bool async, Completion completion) {
    OpenScene(m_Settings->NewGameScene, async, std::move(completion));
}

void SceneTransfer::OpenGameOverScene(bool async, Completion completion) {
    OpenScene(m_Settings->GameOverScene, async, std::move(completion));
}

void SceneTransfer::OpenFinaleScene(bool async, Completion completion) {
    OpenScene(m_Settings->FinaleScene, async, std::move(completion));
}

void SceneTransfer::OpenMetaScene(bool async, Completion completion) {
    OpenScene(m_Settings->MetaScene, async, std::move(completion));
}

void SceneTransfer::OpenGarageScene(bool async, Completion completion) {
    OpenScene(m_Settings->GarageScene, async, std::move(completion));
}

void SceneTransfer::OpenYachtScene(bool async, Completion completion) {
    OpenScene(m_Settings->YachtScene, async, std::move(completion));
}

void SceneTransfer::ReopenCurrentScene(bool async, Completion completion) {
    OpenScene(GetCurrentScene(), async, std::move(completion));
}

void SceneTransfer::OpenScene(const std::string& name, bool async, Completion completion) {
    m_Loader->Load(name, async, std::move(completion));
}

SceneTransferGameInfo::SceneTransferGameInfo(std::shared_ptr<GameState> state,
                                             std::shared_ptr<GameStarter> starter)
    : m_State(std::move(state)), m_Starter(std::move(starter)) {}

}  // namespace ProjectUtils
