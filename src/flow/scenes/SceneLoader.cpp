/*
 * Puts one loading rule in front of the engine's scene manager. Load either finishes inside the
 * call or keeps the engine's operation in m_Operation, and the operation's callback then hides the
 * indicator, clears that state and runs the caller's completion. IsLoading and GetLoadProgress
 * read the same operation.
 */
#include "flow/scenes/SceneLoader.h"

#include <utility>

#include "flow/scenes/SceneTransferTask.h"
#include "shell/tasks/TasksLocation.h"

namespace ProjectUtils {

SceneLoader::SceneLoader(std::shared_ptr<engine::Engine> engine,
                         di::Optional<GameView::ILoadIndicator> indicator,
                         di::Optional<GameTasks::TasksQueue> tasks)
    : m_Engine(std::move(engine)), m_LoadIndicator(std::move(indicator)), m_TasksQueue(std::move(tasks)) {}

// The busy test comes before the async flag, so a synchronous request is dropped too while a load
// runs. A completion therefore says that the request is over, not that the scene has changed.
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
    // Stored before the callback is registered, because the callback compares its own operation
    // with this member and does nothing once another load has taken its place.
    m_Operation = operation;
    m_Completion = std::move(completion);
    operation->OnCompleted([this, operation] {
        if (m_Operation != operation) {
            return;
        }
        if (m_LoadIndicator) {
            m_LoadIndicator->Hide();
        }
        // Both members are emptied before the completion runs, so the completion may itself call
        // Load without being dropped as a second request or having its new completion overwritten.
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

}  // namespace ProjectUtils
