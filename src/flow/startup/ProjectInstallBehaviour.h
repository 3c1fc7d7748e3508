#pragma once

#include <string_view>

#include "di/Container.h"

namespace ProjectUtils {

// Runs when the project context is created: loads the save if it is not loaded yet, puts the
// ticker, session-task and pause components on the persistent "Controllers" object, creates the
// hidden objects-cache root, refreshes the screens and starts the services.
class ProjectInstallBehaviour {
public:
    static constexpr std::string_view CacheObjectName = "GameObjectsCache";

    explicit ProjectInstallBehaviour(di::Container& container) : m_Container(container) {}

    void Init();

private:
    di::Container& m_Container;
};

}  // namespace ProjectUtils
