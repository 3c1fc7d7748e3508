/*
 * Keeps a scene's root objects, which it owns, and finds objects by a slash-separated path.
 * Callers receive plain pointers and must not delete them.
 */
#include "engine/Scene.h"

#include "engine/GameObject.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, bool persistent, bool running)
    : m_Engine(&engine), m_Name(std::move(name)), m_Persistent(persistent), m_Running(running) {}

GameObject* Scene::CreateObject(std::string name) {
    m_Roots.push_back(GameObject::Make(*m_Engine, *this, nullptr, std::move(name)));
    return m_Roots.back().get();
}

std::vector<GameObject*> Scene::GetRootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots) {
        roots.push_back(root.get());
    }
    return roots;
}

// Only the first root with a matching name is searched, even if a later one of that name has the
// child. For "Canvas/Title" the root is "Canvas" and "Title" is left to its own Find.
GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : m_Roots) {
        if (root->GetName() == first) {
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

void Scene::DestroyAll() {
    // Objects created by hooks while the scene goes away stay inactive and go with it.
    m_Running = false;
    // The front is read afresh on each pass, so roots that hooks add or remove meanwhile are
    // handled.
    while (!m_Roots.empty()) {
        m_Roots.front()->DestroyImmediate();
    }
}

}  // namespace engine
