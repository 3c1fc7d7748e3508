#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/ComponentCast.h"
#include "engine/Injector.h"
#include "engine/RectTransform.h"

namespace engine {

class Engine;
class Scene;

// An object of a scene: a name, an active flag, a place in the tree, a RectTransform and
// components. The tree owns its objects and their components; parents and children are
// non-owning links inside it. Created by Scene::CreateObject or CreateChild.
class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& GetName() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    Engine& GetEngine() const { return *m_Engine; }
    Scene& GetScene() const { return *m_Scene; }
    RectTransform& GetRectTransform() { return m_RectTransform; }
    const RectTransform& GetRectTransform() const { return m_RectTransform; }

    bool IsActiveSelf() const { return m_ActiveSelf; }
    // Active itself, and so are its parents, and its scene is running.
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    GameObject* GetParent() const { return m_Parent; }
    // Null makes it a root of its scene; a parent in another scene moves it there. With
    // worldPositionStays the pivot keeps its canvas position, rotation and scale.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    GameObject* CreateChild(std::string name);
    int GetChildCount() const { return static_cast<int>(m_Children.size()); }
    GameObject* GetChild(int index) const;
    // The first direct child with that name, active or not.
    GameObject* FindChild(std::string_view name) const;
    // A descendant by the names on the way down: "Panel/Buttons/Ok".
    GameObject* Find(std::string_view path) const;
    // The place among the parent's children (or the scene's roots).
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Names from the root down: "Canvas/Panel/Ok".
    std::string GetPath() const;

    // Constructs T with args; on an active object it gets Awake and OnEnable at once. The engine's
    // injector is not run here: what must be wired first comes through the constructor, or the
    // component is added to an inactive object, wired, then the object is activated.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Destroyed at the end of the frame.
    void Destroy();
    // Destroyed now: OnDisable, then OnDestroy over the whole tree. Memory is released once no
    // engine callback is running, so a component may destroy its own object.
    void DestroyImmediate();
    bool IsDestroyed() const { return m_Destroyed; }
    // Expires when the object's memory is released, so that a non-owning link (a tween) can tell.
    std::weak_ptr<void> GetLifetime() const {
        if (!m_Lifetime) {
            m_Lifetime = std::make_shared<char>();
        }
        return m_Lifetime;
    }

    // Kept across scene loads; only for root objects.
    void MarkPersistent();
    bool IsPersistent() const;

    // Whether T overrides Update (or LateUpdate): the frame ticks only components that do. A class
    // that overrides it names it in a class of its own, which a friend of Component either cannot
    // reach or sees with another type.
    template <class T>
    static constexpr bool OverridesUpdate() {
        if constexpr (requires { &T::Update; }) {
            return !std::is_same_v<decltype(&T::Update), void (Component::*)(float)>;
        } else {
            return true;
        }
    }
    template <class T>
    static constexpr bool OverridesLateUpdate() {
        if constexpr (requires { &T::LateUpdate; }) {
            return !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)(float)>;
        } else {
            return true;
        }
    }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Templates;
    friend class Component;
    friend class Behaviour;
    friend class RectTransform;

    GameObject(Engine& engine, Scene& scene, GameObject* parent, std::string name);

    static std::unique_ptr<GameObject> Make(Engine& engine, Scene& scene, GameObject* parent,
                                            std::string name);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> Detach();
    void SetSceneRecursive(Scene& scene);
    void CollectTree(std::vector<GameObject*>& out, bool includeInactive = true);
    bool IsUnderConstruction() const;
    void AttachComponent(std::unique_ptr<Component> component);
    // Brings every component of the tree in line with its active state: Awake and OnEnable for
    // what became active, OnDisable for what stopped being so. Parents before children.
    void RefreshActivation();
    void ApplyActivation(Component& component);
    void Inject(const Injector& injector, bool rethrow);
    bool IsAncestorOf(const GameObject& other) const;

    Engine* m_Engine;
    Scene* m_Scene;
    GameObject* m_Parent;
    std::string m_Name;
    bool m_ActiveSelf = true;
    bool m_Suspended = false;  // under construction: a template being built
    bool m_Destroyed = false;
    bool m_DestroyQueued = false;
    bool m_PersistentRequested = false;
    std::vector<std::unique_ptr<GameObject>> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    RectTransform m_RectTransform{*this};
    mutable std::shared_ptr<void> m_Lifetime;  // made on first GetLifetime
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "a component derives from engine::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    raw->m_Updates = OverridesUpdate<T>();
    raw->m_LateUpdates = OverridesLateUpdate<T>();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : m_Components) {
        if (auto* match = ComponentCast<T>(component.get())) {
            return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> result;
    for (const auto& component : m_Components) {
        if (auto* match = ComponentCast<T>(component.get())) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !IsActiveInHierarchy()) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const auto& child : m_Children) {
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> result;
    std::vector<GameObject*> tree;
    const_cast<GameObject*>(this)->CollectTree(tree, includeInactive);
    for (GameObject* object : tree) {
        for (T* match : object->GetComponents<T>()) {
            result.push_back(match);
        }
    }
    return result;
}

template <class T>
T* Component::GetComponent() const {
    return m_GameObject->GetComponent<T>();
}

}  // namespace engine
