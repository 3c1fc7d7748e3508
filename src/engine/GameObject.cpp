/*
 * Keeps a tree of objects and runs the hooks of their components as the tree changes. A new active
 * flag, parent or component leads to ApplyActivation, which compares the component's flags with
 * the state of the whole parent chain and calls the hooks that are due. Hooks can change the tree
 * again, so the walks use a list collected beforehand and recheck state on the way. The
 * DispatchScope around them keeps destroyed objects in memory, so the raw pointers in that list
 * stay valid.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace engine {

GameObject::GameObject(Engine& engine, Scene& scene, GameObject* parent, std::string name)
    : m_Engine(&engine), m_Scene(&scene), m_Parent(parent), m_Name(std::move(name)) {}

GameObject::~GameObject() {
    // Components go first, while their object and its children still stand.
    while (!m_Components.empty()) {
        // Last added first, so a component is destroyed before those added ahead of it.
        m_Components.pop_back();
    }
    m_Children.clear();
}

std::unique_ptr<GameObject> GameObject::Make(Engine& engine, Scene& scene, GameObject* parent,
                                             std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(engine, scene, parent, std::move(name)));
}

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_Parent) {
        if (!o->m_ActiveSelf || o->m_Suspended || o->m_Destroyed) {
            return false;
        }
    }
    return m_Scene->m_Running;
}

// Unlike IsActiveInHierarchy, this ignores the active flags: an object merely switched off in a
// running scene is not under construction.
bool GameObject::IsUnderConstruction() const {
    for (const GameObject* o = this; o; o = o->m_Parent) {
        if (o->m_Suspended) {
            return true;
        }
    }
    return !m_Scene->m_Running;
}

void GameObject::SetActive(bool active) {
    if (m_ActiveSelf == active) {
        return;
    }
    m_ActiveSelf = active;
    if (!m_Destroyed) {
        RefreshActivation();
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return m_Parent ? m_Parent->m_Children : m_Scene->m_Roots;
}

// Takes the object out of its owner's list and passes ownership to the caller. Siblings follows
// m_Parent and m_Scene, so both must still be the old ones, and the object must be in that list.
std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = Siblings();
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetSceneRecursive(Scene& scene) {
    m_Scene = &scene;
    for (auto& child : m_Children) {
        child->SetSceneRecursive(scene);
    }
}

// Parents come before their children. The list is a snapshot: objects that a hook creates later
// are not in it. An inactive object ends its branch unless includeInactive is set.
void GameObject::CollectTree(std::vector<GameObject*>& out, bool includeInactive) {
    if (!includeInactive && !IsActiveInHierarchy()) {
        return;
    }
    out.push_back(this);
    for (auto& child : m_Children) {
        child->CollectTree(out, includeInactive);
    }
}

bool GameObject::IsAncestorOf(const GameObject& other) const {
    for (const GameObject* o = other.m_Parent; o; o = o->m_Parent) {
        if (o == this) {
            return true;
        }
    }
    return false;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (m_Destroyed) {
        Log::Error(fmt::format("SetParent on the destroyed object '{}'", m_Name));
        return;
    }
    if (parent == m_Parent) {
        return;
    }
    if (parent && parent->m_Destroyed) {
        Log::Error(
            fmt::format("'{}' cannot be moved under the destroyed object '{}'", GetPath(), parent->m_Name));
        return;
    }
    if (parent && (parent == this || IsAncestorOf(*parent))) {
        Log::Error(fmt::format("'{}' cannot be moved under itself or its own child", GetPath()));
        return;
    }
    Engine::DispatchScope scope(*m_Engine);
    // Read before the move, as these values depend on the old parents.
    const Vector2 worldPivot = m_RectTransform.GetWorldPosition();
    const float worldRotation = m_RectTransform.GetWorldRotation();
    const Vector2 worldScale = m_RectTransform.GetWorldScale();

    std::unique_ptr<GameObject> self = Detach();
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(std::move(self));
        if (parent->m_Scene != m_Scene) {
            SetSceneRecursive(*parent->m_Scene);
        }
    } else {
        m_Scene->m_Roots.push_back(std::move(self));
    }
    if (worldPositionStays) {
        m_RectTransform.SetWorldPlacement(worldPivot, worldRotation, worldScale);
    }

    std::vector<GameObject*> tree;
    CollectTree(tree);
    for (GameObject* node : tree) {
        for (std::size_t i = 0; i < node->m_Components.size(); ++i) {
            Component* c = node->m_Components[i].get();
            if (c->m_Awakened && !node->m_Destroyed) {
                Engine::Guarded([c] { c->OnTransformParentChanged(); });
            }
        }
    }
    // The new parents may be active where the old ones were not, or the reverse, so hooks may now
    // be due.
    if (!m_Destroyed) {
        RefreshActivation();
    }
}

GameObject* GameObject::CreateChild(std::string name) {
    auto child = Make(*m_Engine, *m_Scene, this, std::move(name));
    // A child created under a destroyed object, for instance by an OnDestroy hook, counts as
    // destroyed too, so its components are never woken.
    child->m_Destroyed = m_Destroyed;
    m_Children.push_back(std::move(child));
    return m_Children.back().get();
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= GetChildCount()) {
        return nullptr;
    }
    return m_Children[static_cast<std::size_t>(index)].get();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : m_Children) {
        if (child->m_Name == name) {
            return child.get();
        }
    }
    return nullptr;
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) {
        return nullptr;
    }
    const GameObject* current = this;
    while (current) {
        const std::size_t slash = path.find('/');
        // "Panel/Ok" looks up "Panel", then "Ok" below it. Without a slash, substr takes all that
        // is left. After a trailing slash the last lookup is for a child with an empty name.
        current = current->FindChild(path.substr(0, slash));
        if (slash == std::string_view::npos) {
            break;
        }
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const int current = GetSiblingIndex();
    if (current < 0) {
        return;
    }
    const int last = static_cast<int>(siblings.size()) - 1;
    const int target = std::clamp(index, 0, last);
    auto from = siblings.begin() + current;
    auto to = siblings.begin() + target;
    if (target < current) {
        // Moves one object and shifts those in between: in A B C D, taking D to 1 gives A D B C.
        // The other branch takes A to 2 and gives B C A D.
        std::rotate(to, from, from + 1);
    } else if (target > current) {
        std::rotate(from, from + 1, to + 1);
    }
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

std::string GameObject::GetPath() const {
    std::string path = m_Name;
    for (const GameObject* o = m_Parent; o; o = o->m_Parent) {
        path = o->m_Name + "/" + path;
    }
    return path;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.m_GameObject = this;
    m_Components.push_back(std::move(component));
    // The destroyed object still owns the component, but it is neither registered nor woken.
    if (m_Destroyed) {
        return;
    }
    m_Engine->RegisterComponent(c);
    if (IsActiveInHierarchy()) {
        Engine::DispatchScope scope(*m_Engine);
        ApplyActivation(c);
    }
}

void GameObject::RefreshActivation() {
    Engine::DispatchScope scope(*m_Engine);
    std::vector<GameObject*> tree;
    CollectTree(tree);
    for (GameObject* node : tree) {
        if (node->m_Destroyed) {
            continue;
        }
        // Hooks may add components to the object: the index loop reaches them too.
        for (std::size_t i = 0; i < node->m_Components.size(); ++i) {
            node->ApplyActivation(*node->m_Components[i]);
        }
    }
}

// Calling this again with nothing changed runs no hook, as m_Awakened and the live flag record
// what was done. Both are set before the hook, so a hook that causes another refresh is not
// entered twice. A disabled component gets Awake too; OnEnable waits for m_Enabled.
void GameObject::ApplyActivation(Component& c) {
    if (IsActiveInHierarchy()) {
        if (!c.m_Awakened) {
            c.m_Awakened = true;
            Engine::Guarded([&c] { c.Awake(); });
        }
        // Awake may have deactivated or destroyed the object, so the chain is checked again.
        if (c.m_Enabled && !c.m_Live && IsActiveInHierarchy()) {
            c.SetLive(true);
            Engine::Guarded([&c] { c.OnEnable(); });
        }
    } else {
        if (c.m_Live) {
            c.SetLive(false);
            Engine::Guarded([&c] { c.OnDisable(); });
        }
        m_Engine->m_Routines.StopAll(c);
    }
}

void GameObject::Inject(const Injector& injector, bool rethrow) {
    if (!injector) {
        return;
    }
    std::vector<GameObject*> tree;
    CollectTree(tree);
    for (GameObject* node : tree) {
        for (std::size_t i = 0; i < node->m_Components.size(); ++i) {
            Component& c = *node->m_Components[i];
            // With rethrow, a throwing injector ends the walk and its exception reaches the
            // caller; the components after it are not injected.
            if (rethrow) {
                injector(c);
            } else {
                Engine::Guarded([&] { injector(c); });
            }
        }
    }
}

void GameObject::Destroy() {
    // Queued once. DestroyImmediate ignores the queued flag, so a waiting object can still be
    // destroyed at once.
    if (m_Destroyed || m_DestroyQueued) {
        return;
    }
    m_DestroyQueued = true;
    m_Engine->QueueDestroy(*this);
}

void GameObject::DestroyImmediate() {
    if (m_Destroyed) {
        return;
    }
    Engine::DispatchScope scope(*m_Engine);
    std::vector<GameObject*> tree;
    CollectTree(tree);
    // The whole tree is marked before any hook runs: hooks see it as inactive, a nested
    // DestroyImmediate on part of it returns at once, and components added now are not woken.
    for (GameObject* node : tree) {
        node->m_Destroyed = true;
    }
    for (GameObject* node : tree) {
        for (std::size_t i = 0; i < node->m_Components.size(); ++i) {
            Component* c = node->m_Components[i].get();
            if (c->m_Live) {
                c->SetLive(false);
                Engine::Guarded([c] { c->OnDisable(); });
            }
            m_Engine->m_Routines.StopAll(*c);
        }
    }
    // A separate pass, so the tree is disabled as a whole before the first OnDestroy.
    for (GameObject* node : tree) {
        for (std::size_t i = 0; i < node->m_Components.size(); ++i) {
            Component* c = node->m_Components[i].get();
            if (c->m_Awakened) {
                c->m_Awakened = false;  // once, even when a hook destroys an ancestor meanwhile
                Engine::Guarded([c] { c->OnDestroy(); });
            }
        }
    }
    for (GameObject* node : tree) {
        for (auto& c : node->m_Components) {
            m_Engine->UnregisterComponent(*c);
        }
    }
    // Detach needs m_Parent, so the link is cleared after it. The engine then takes over the
    // object, whose own hook may be what is running right now.
    std::unique_ptr<GameObject> self = Detach();
    m_Parent = nullptr;
    m_Engine->Bury(std::move(self));
}

void GameObject::MarkPersistent() {
    if (m_Destroyed || m_Scene->m_Persistent) {
        return;
    }
    if (m_Parent) {
        Log::Warning(
            fmt::format("Only a root object is kept across scene loads; '{}' is not one", GetPath()));
        return;
    }
    if (!m_Scene->m_Running) {
        m_PersistentRequested = true;  // moved once its scene starts
        return;
    }
    m_Engine->m_Scenes->MoveToPersistent(*this);
}

bool GameObject::IsPersistent() const {
    // A request made before the scene runs shows here once the object has been moved.
    return m_Scene->m_Persistent;
}

}  // namespace engine
