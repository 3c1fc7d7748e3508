#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

class Engine;

// The objects of one scene, or the persistent set that outlives every scene load.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return m_Name; }
    Engine& GetEngine() const { return *m_Engine; }
    bool IsPersistent() const { return m_Persistent; }

    GameObject* CreateObject(std::string name);
    std::size_t GetRootCount() const { return m_Roots.size(); }
    GameObject* GetRoot(std::size_t index) const { return m_Roots.at(index).get(); }
    std::vector<GameObject*> GetRootObjects() const;
    // "Canvas/Panel/Ok": a root by name, then down its children.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Templates;
    friend class Engine;

    Scene(Engine& engine, std::string name, bool persistent, bool running);
    void DestroyAll();

    Engine* m_Engine;
    std::string m_Name;
    bool m_Persistent;
    bool m_Running;  // false while a load builds it: its objects are not yet active
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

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
