/*
 * Registers the two services that the info cell takes as optional dependencies.
 */
#include "ui/items/welfare/WelfareInfoItemInstaller.h"

#include <memory>
#include <string>

#include "ui/items/welfare/WelfareInfoFormatter.h"
#include "ui/items/welfare/WelfareInfoSpriteAtlas.h"

namespace ItemsView {

void WelfareInfoItemInstaller::InstallBindings(di::Container& container) {
    container.Bind<WelfareInfoFormatter>().AsSingle();
    // Bound as a ready instance because its constructor needs the folder string.
    container.Bind<WelfareInfoSpriteAtlas>().FromInstance(
        std::make_shared<WelfareInfoSpriteAtlas>(std::string(WelfareInfoSpriteAtlas::DefaultPath)));
}

}  // namespace ItemsView
