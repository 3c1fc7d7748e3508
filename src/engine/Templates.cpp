/*
 * Builds object trees from functions registered by path. Instantiating checks the path and the
 * parent before it creates anything, then runs the path's build and its additions on a suspended
 * root, injects the tree and activates it.
 */
#include "engine/Templates.h"

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/resources/PathCheck.h"

namespace engine {

void Templates::Register(std::string path, Build build) {
    m_Builds.insert_or_assign(std::move(path), std::move(build));
}

void Templates::Extend(std::string path, Build addition) {
    m_Additions[std::move(path)].push_back(std::move(addition));
}

// A path that has only additions does not count, and instantiating it fails as well.
bool Templates::Has(std::string_view path) const {
    return m_Builds.find(path) != m_Builds.end();
}

GameObject* Templates::Instantiate(std::string_view path, GameObject* parent, const Injector& injector) {
    if (!IsSafeRelativePath(path)) {
        Log::Error(fmt::format("Template path '{}' refused", Printable(path)));
        return nullptr;
    }
    auto it = m_Builds.find(path);
    if (it == m_Builds.end()) {
        Log::Error(fmt::format("No template at '{}'", Printable(path)));
        return nullptr;
    }
    if (parent && parent->IsDestroyed()) {
        Log::Error(
            fmt::format("Template '{}' not built: its parent '{}' is destroyed", path, parent->GetName()));
        return nullptr;
    }
    // The builds may register templates.
    Build build = it->second;
    // Copied like the build, since an addition may extend this same path while the list is being
    // run.
    std::vector<Build> additions;
    if (auto added = m_Additions.find(path); added != m_Additions.end()) {
        additions = added->second;
    }
    Engine::DispatchScope scope(m_Engine);
    // "Prefabs/TopBar" gives the name "TopBar", and a path without a slash is used whole.
    const std::size_t slash = path.rfind('/');
    std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    GameObject* root = parent ? parent->CreateChild(std::move(name))
                              : m_Engine.GetScenes().GetActiveScene().CreateObject(std::move(name));
    // Inside a tree that is being built, that tree injects and activates everything at once.
    const bool enclosed = root->IsUnderConstruction();
    root->m_Suspended = true;
    try {
        build(*root);
        for (const Build& addition : additions) {
            addition(*root);
        }
        if (!enclosed) {
            root->Inject(injector ? injector : m_Engine.m_Injector, true);
        }
    } catch (...) {
        // Removes the partly built tree before the exception reaches the caller.
        root->DestroyImmediate();
        throw;
    }
    // Lifted for an enclosed tree too, so that the outer tree can activate it later.
    root->m_Suspended = false;
    if (!enclosed) {
        root->RefreshActivation();
    }
    return root;
}

}  // namespace engine
