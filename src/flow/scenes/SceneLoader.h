#pragma once

#include <functional>
#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Engine.h"
#include "shell/scene/loading/ILoadIndicator.h"
#include "shell/tasks/TasksQueue.h"

namespace ProjectUtils {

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

}  // namespace ProjectUtils
