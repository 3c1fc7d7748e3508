#pragma once

#include "di/Container.h"

namespace GameCollection {

// The yacht scene and the models its art bundle names; the collection installer calls it.
struct YachtInstaller {
    static void InstallBindings(di::Container& container);
};

}  // namespace GameCollection
