#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

}  // namespace engine
