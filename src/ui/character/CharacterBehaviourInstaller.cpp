/*
 * Binds the sprite atlas of the static picture and finds the table of built-in sprites that is
 * handed to it.
 */
#include "ui/character/CharacterBehaviourInstaller.h"

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/resources/Sprites.h"
#include "ui/character/SpriteAtlas.h"

namespace CharacterView {

// Tries the container's shared table first and reads the resources only when that table is absent
// or has a count of zero, so rows already read are not loaded twice.
std::shared_ptr<engine::Sprites> CharacterBehaviourInstaller::LoadBuiltInSprites(di::Container& context) {
    // The window's table has read the same rows at start; a bundle's pictures stay out.
    if (auto shared = context.TryResolve<engine::Sprites>(); shared && shared->Count() > 0) {
        return std::make_shared<engine::Sprites>(shared->TableOnly());
    }
    auto resources = context.TryResolve<engine::Resources>();
    if (!resources) {
        return nullptr;
    }
    auto sprites = std::make_shared<engine::Sprites>();
    // A failed load gives null, the same answer as missing resources, so callers have one case for
    // no table.
    return sprites->Load(*resources) ? sprites : nullptr;
}

void CharacterBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<CharacterBehaviour::ISpriteAtlas>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<CharacterBehaviour::ISpriteAtlas> {
            // Without resources every path counts.
            return std::make_shared<SpriteAtlas>("Clothes0", std::vector<std::string>{"Clothes8", "Clothes9"},
                                                 LoadBuiltInSprites(context));
        })
        .AsSingle();
}

}  // namespace CharacterView
