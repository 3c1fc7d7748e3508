/*
 * Turns a scene's role into its name from Settings and hands that name to the SceneLoader.
 * OpenStartScene asks IGameInfo about the saved game and delegates to the matching opener, and the
 * openers end in OpenScene, the single call into the loader. The async flag and the completion
 * pass through unchanged, so the loader's rules for dropped requests hold here too.
 */
#include "flow/scenes/SceneTransfer.h"

#include <stdexcept>
#include <utility>

#include "flow/scenes/SceneLoader.h"
#include "shell/tasks/TasksLocation.h"

namespace ProjectUtils {

// The nine parameters are all strings, so two swapped names would still compile and open the wrong
// scene; their order has to match the member order.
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
    // Checks the members and not the parameters, which have been moved from by now. The throw
    // leaves the constructor, so a Settings object with an empty name never comes to exist.
    for (const std::string* name : {&NewGameScene, &CoreScene, &GameOverScene, &IntroScene, &FinaleScene,
                                    &MetaScene, &GarageScene, &YachtScene, &LogInScene}) {
        if (name->empty()) {
            throw std::invalid_argument("SceneTransfer::Settings: every scene needs a name");
        }
    }
}

// The names are positional and not always like their role: the fourth, "PlotTutorial", is the
// intro scene and the eighth, "Ships", is the yacht scene.
std::shared_ptr<SceneTransfer::Settings> SceneTransfer::Settings::CreateDefault() {
    return std::make_shared<Settings>("NewGameScene", "Core", "GameOverScene", "PlotTutorial", "Finale",
                                      "Meta", "Garage", "Ships", "LogInScene");
}

SceneTransfer::SceneTransfer(std::shared_ptr<SceneLoader> loader, std::shared_ptr<IGameInfo> gameInfo,
                             std::shared_ptr<Settings> settings)
    : m_Loader(std::move(loader)), m_GameInfo(std::move(gameInfo)), m_Settings(std::move(settings)) {}

// The first rule that matches wins, so the order of the tests decides between answers that hold
// together. For example, an active game goes to OpenGameScene, which opens "PlotTutorial" with the
// default names while the intro is due and "Core" otherwise; a game with no status matches no rule
// and ends at the new game scene.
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

// The intro question is asked anew on each call, so the same button leads to the core scene once
// the answer changes.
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

// Takes the name of the active scene, not of one still loading; during an asynchronous load the
// loader drops this request as it does others.
void SceneTransfer::ReopenCurrentScene(bool async, Completion completion) {
    OpenScene(GetCurrentScene(), async, std::move(completion));
}

void SceneTransfer::OpenScene(const std::string& name, bool async, Completion completion) {
    m_Loader->Load(name, async, std::move(completion));
}

}  // namespace ProjectUtils
