#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "di/Container.h"
#include "di/SceneContext.h"

namespace di {

// The root container, the project-wide context (a child of the root, created on first demand by
// its installer) and the scene contexts below it. Scene contexts must be gone before this is.
class Contexts {
public:
    using Installer = std::function<void(di::Container& project)>;

    Contexts() = default;
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    di::Container& Root() { return m_Root; }

    // Runs once, when the project context is first asked for.
    void SetProjectInstaller(Installer installer) { m_ProjectInstaller = std::move(installer); }
    bool HasProject() const { return m_Project != nullptr; }
    // Created on first demand. While its installer runs, asking again gives the context being
    // installed; if the installer throws, the half-installed context is dropped.
    di::Container& Project();

    std::unique_ptr<SceneContext> CreateScene() { return std::make_unique<SceneContext>(Project()); }

private:
    di::Container m_Root;
    std::unique_ptr<di::Container> m_Project;
    Installer m_ProjectInstaller;
};

}  // namespace di
