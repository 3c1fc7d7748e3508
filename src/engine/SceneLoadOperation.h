#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"

namespace engine {

// An asynchronous scene load: the scene is built on the frame after the request (progress 0.9)
// and replaces the current one on the next (progress 1, done, completion callbacks).
class SceneLoadOperation final : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : m_SceneName(std::move(sceneName)) {}

    bool IsDone() const override { return m_Done; }
    float GetProgress() const override { return m_Progress; }
    const std::string& GetSceneName() const { return m_SceneName; }
    // False when the scene failed to build; the previous scene then stays.
    bool Succeeded() const { return m_Succeeded; }
    // Runs when the load completes, or at once if it has.
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Complete(bool succeeded);

    std::string m_SceneName;
    float m_Progress = 0.0f;
    bool m_Done = false;
    bool m_Succeeded = false;
    std::vector<std::function<void()>> m_Callbacks;
};

}  // namespace engine
