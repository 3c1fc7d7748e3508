#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"
#include "engine/SceneLoadOperation.h"

namespace engine {

class Engine;

// Scenes by name. A scene is a build function that creates its objects; loading one destroys the
// objects of the current scene, keeps the persistent ones (and their routines), injects the new
// objects and activates them. One load at a time.
class SceneManager {
public:
    using Build = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void Register(std::string name, Build build);
    bool HasScene(std::string_view name) const;

    // Replaces the current scene at once. False, with a log line, for an unknown scene, a build
    // that failed or while an asynchronous load runs.
    bool Load(std::string_view name);
    // Null, with a log line, for an unknown scene or while another load runs.
    std::shared_ptr<SceneLoadOperation> LoadAsync(std::string_view name);
    // An asynchronous load has been requested and has not completed.
    bool IsLoading() const { return m_Pending != nullptr; }

    Scene& GetActiveScene() { return *m_Active; }
    const std::string& GetActiveSceneName() const { return m_Active->GetName(); }
    Scene& GetPersistentScene() { return *m_Persistent; }

private:
    friend class Engine;
    friend class GameObject;

    std::unique_ptr<Scene> BuildScene(std::string_view name);
    void Replace(std::unique_ptr<Scene> scene);
    // Called by the engine each frame, before Update.
    void AdvanceLoad();
    void MoveToPersistent(GameObject& root);
    void DestroyAll();
    void ReleaseUnloaded();

    Engine& m_Engine;
    std::map<std::string, Build, std::less<>> m_Builds;
    std::unique_ptr<Scene> m_Active;
    std::unique_ptr<Scene> m_Persistent;
    std::vector<std::unique_ptr<Scene>> m_Unloaded;  // until their objects are released

    std::shared_ptr<SceneLoadOperation> m_Pending;
    std::unique_ptr<Scene> m_PendingScene;  // built, waiting for activation
    bool m_Replacing = false;
};

}  // namespace engine
