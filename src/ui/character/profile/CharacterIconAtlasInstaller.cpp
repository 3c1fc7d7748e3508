/*
 * Binds the icon atlas as a single instance, built by a factory with the built-in sprites.
 */
#include "ui/character/profile/CharacterIconAtlasInstaller.h"

#include <memory>
#include <string>

#include "ui/character/CharacterBehaviourInstaller.h"
#include "ui/character/profile/CharacterIconAtlas.h"

namespace GameView {

void CharacterIconAtlasInstaller::InstallBindings(di::Container& container) {
    container.Bind<CharacterIconAtlas>()
        .FromMethod([](di::Container& context) {
            // With sprites given, GetSprite returns an empty path for a missing picture; with null
            // it would return every path unchecked.
            return std::make_shared<CharacterIconAtlas>(
                std::string(CharacterIconAtlas::ResourcesPath),
                CharacterView::CharacterBehaviourInstaller::LoadBuiltInSprites(context));
        })
        .AsSingle();
}

}  // namespace GameView
