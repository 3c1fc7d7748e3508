#pragma once

#include "di/Container.h"

namespace GameCollection {

// The car list layer, its dialogs, the property texts and the main view's button; the collection
// installer calls it.
struct CarsScreensInstaller {
    static void InstallBindings(di::Container& container);
};

}  // namespace GameCollection
