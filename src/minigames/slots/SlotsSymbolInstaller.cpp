/*
 * Registers the factory for the reels' symbol atlas with the container, as a single binding, so
 * the atlas is built through one function.
 */
#include "minigames/slots/SlotsSymbolInstaller.h"

#include <string>

namespace ProjectConfig {

std::shared_ptr<SlotsView::SlotsSymbolIconBehaviour::ISpriteAtlas> SlotsSymbolInstaller::CreateSpriteAtlas() {
    // The constant is a string_view, so an owning string is made for the atlas here.
    return std::make_shared<SlotsView::SlotsSymbolIconSpriteAtlas>(std::string(ResourcesPath));
}

void SlotsSymbolInstaller::InstallBindings(di::Container& container) {
    container.Bind<SlotsView::SlotsSymbolIconBehaviour::ISpriteAtlas>()
        .FromMethod([] { return CreateSpriteAtlas(); })
        .AsSingle();
}

}  // namespace ProjectConfig
