#pragma once

#include "di/Container.h"

namespace BusinessSystem::UI {

// The business layer, its navigator, the manager dialogs, the templates and the main view's
// button; the business installer calls it. The button's guard is the tutorial's.
struct BusinessLayerInstaller {
    static void InstallBindings(di::Container& container);
};

}  // namespace BusinessSystem::UI
