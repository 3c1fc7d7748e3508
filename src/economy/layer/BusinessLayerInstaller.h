#pragma once

#include <string_view>

#include "di/Container.h"

namespace BusinessSystem::UI {

// The business layer, its navigator, the manager dialogs, the templates and the main view's
// button with its guard; the business installer calls it.
struct BusinessLayerInstaller {
    // The job that opens the businesses, unless the first business is bought already.
    static constexpr std::string_view RequiredJobName = "AdditionalJob1.2";

    static void InstallBindings(di::Container& container);
};

}  // namespace BusinessSystem::UI
