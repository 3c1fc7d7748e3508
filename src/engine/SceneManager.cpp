/*
 * Loads scenes in two stages: a build function fills a scene that is not running, then that scene
 * replaces the active one and its objects are injected and activated. A direct load does both in
 * one call, while an asynchronous one spreads them over two calls of the per-frame step. Roots
 * marked persistent during a build move to a second scene that loads leave alone. Scenes taken out
 * of use are kept in a list until it is cleared.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

SceneManager::SceneManager(Engine& engine)
    : m_Engine(engine),
      m_Active(new Scene(engine, "", false, true)),
      m_Persistent(new Scene(engine, "DontDestroyOnLoad", true, true)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Build build) {
    m_Builds.insert_or_assign(std::move(name), std::move(build));
}

bool SceneManager::HasScene(std::string_view name) const {
    return m_Builds.find(name) != m_Builds.end();
}

bool SceneManager::Load(std::string_view name) {
    // The second flag refuses loads requested by hooks that run while a replacement is in
    // progress.
    if (m_Pending || m_Replacing) {
        Log::Warning(fmt::format("Scene '{}' not loaded: another load is under way", name));
        return false;
    }
    Engine::DispatchScope scope(m_Engine);
    auto scene = BuildScene(name);
    if (!scene) {
        return false;
    }
    Replace(std::move(scene));
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadAsync(std::string_view name) {
    if (m_Pending || m_Replacing) {
        Log::Warning(fmt::format("Scene '{}' not loaded: another load is under way", name));
        return nullptr;
    }
    if (!HasScene(name)) {
        Log::Error(fmt::format("Unknown scene '{}'", name));
        return nullptr;
    }
    m_Pending = std::make_shared<SceneLoadOperation>(std::string(name));
    return m_Pending;
}

std::unique_ptr<Scene> SceneManager::BuildScene(std::string_view name) {
    auto it = m_Builds.find(name);
    if (it == m_Builds.end()) {
        Log::Error(fmt::format("Unknown scene '{}'", name));
        return nullptr;
    }
    Build build = it->second;  // the build may register scenes
    std::unique_ptr<Scene> scene(new Scene(m_Engine, std::string(name), false, false));
    try {
        build(*scene);
    } catch (...) {
        Log::Exception(std::current_exception());
        Log::Error(fmt::format("Scene '{}' failed to build; the current scene stays", name));
        // The failed build's objects were never activated. The scene itself is kept in the
        // unloaded list, like one that was replaced.
        scene->DestroyAll();
        m_Unloaded.push_back(std::move(scene));
        return nullptr;
    }
    return scene;
}

void SceneManager::Replace(std::unique_ptr<Scene> scene) {
    Engine::DispatchScope scope(m_Engine);
    m_Replacing = true;
    m_Active->DestroyAll();
    m_Unloaded.push_back(std::exchange(m_Active, std::move(scene)));

    const auto roots = m_Active->GetRootObjects();
    // This walks a copy of the list, because injection may run code that adds or removes roots.
    for (GameObject* root : roots) {
        if (!root->IsDestroyed()) {
            root->Inject(m_Engine.m_Injector, false);
        }
    }
    std::vector<GameObject*> activate;
    // The roots are read again to include those created during injection. Moving one to the
    // persistent scene changes the scene's own list, so this too has to be a copy.
    for (GameObject* root : m_Active->GetRootObjects()) {
        if (root->IsDestroyed()) {
            continue;
        }
        if (std::exchange(root->m_PersistentRequested, false)) {
            MoveToPersistent(*root);
        }
        activate.push_back(root);
    }
    // Set only after injection and the persistent moves, so that activation finds each object
    // injected and in its final scene. Moved roots are still in the activation list.
    m_Active->m_Running = true;
    for (GameObject* root : activate) {
        if (!root->IsDestroyed()) {
            root->RefreshActivation();
        }
    }
    m_Replacing = false;
}

void SceneManager::AdvanceLoad() {
    if (!m_Pending) {
        return;
    }
    Engine::DispatchScope scope(m_Engine);
    if (!m_PendingScene) {
        m_PendingScene = BuildScene(m_Pending->GetSceneName());
        if (!m_PendingScene) {
            // The pending load is cleared before completion, so callbacks see no load under way
            // and may request another.
            std::exchange(m_Pending, nullptr)->Complete(false);
            return;
        }
        m_Pending->m_Progress = 0.9f;
        return;
    }
    Replace(std::move(m_PendingScene));
    std::exchange(m_Pending, nullptr)->Complete(true);
}

void SceneManager::MoveToPersistent(GameObject& root) {
    std::unique_ptr<GameObject> self = root.Detach();
    m_Persistent->m_Roots.push_back(std::move(self));
    root.SetSceneRecursive(*m_Persistent);
}

void SceneManager::DestroyAll() {
    // A scene built but not yet swapped in has objects of its own to destroy.
    if (m_PendingScene) {
        m_PendingScene->DestroyAll();
        m_Unloaded.push_back(std::move(m_PendingScene));
    }
    m_Active->DestroyAll();
    m_Persistent->DestroyAll();
}

void SceneManager::ReleaseUnloaded() {
    m_Unloaded.clear();
}

}  // namespace engine
