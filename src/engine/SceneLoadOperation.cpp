/*
 * Records the outcome of a scene load and runs the callbacks waiting for it.
 */
#include "engine/SceneLoadOperation.h"

#include <utility>

#include "engine/Engine.h"

namespace engine {

void SceneLoadOperation::OnCompleted(std::function<void()> callback) {
    if (m_Done) {
        Engine::Guarded(callback);
        return;
    }
    m_Callbacks.push_back(std::move(callback));
}

void SceneLoadOperation::Complete(bool succeeded) {
    // The state is set before the callbacks run, so one that registers another sees it run at
    // once.
    m_Done = true;
    m_Succeeded = succeeded;
    m_Progress = 1.0f;
    auto callbacks = std::exchange(m_Callbacks, {});
    for (auto& callback : callbacks) {
        Engine::Guarded(callback);
    }
}

}  // namespace engine
