/*
 * Binds the atlas interface that icon components ask for to a SpriteAtlas built from the
 * container's own objects.
 */
#include "ui/items/cells/icons/IconBehaviourInstaller.h"

#include <memory>

#include "core/CharacterState.h"
#include "engine/resources/Resources.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/cells/icons/IconBehaviour.h"
#include "ui/items/cells/icons/SpriteAtlas.h"

namespace ItemsView {

void IconBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<IconBehaviour::ISpriteAtlas>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IconBehaviour::ISpriteAtlas> {
            // The character may be missing, as the atlas then uses an empty model; the sprites may
            // not, as the atlas asserts them.
            return std::make_shared<SpriteAtlas>(
                context.TryResolve<GameView::CharacterState>(),
                BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()));
        })
        .AsSingle();
}

}  // namespace ItemsView
