#pragma once

#include "di/Container.h"

namespace ProjectUtils {

// The project context's installer: installs the root list unless the root container already
// holds it (the start-up scene ran).
class RootMonoInstaller {
public:
    explicit RootMonoInstaller(di::Container& container) : m_Container(container) {}

    bool IsInstalled();
    // True when it installed the list.
    bool InstallBindings();

private:
    di::Container& m_Container;
};

}  // namespace ProjectUtils
