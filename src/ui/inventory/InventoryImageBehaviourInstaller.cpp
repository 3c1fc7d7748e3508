/*
 * Binds the sprite lookup that InventoryImageBehaviour takes by injection, and the template that
 * builds the screen objects.
 */
#include "ui/inventory/InventoryImageBehaviourInstaller.h"

#include <memory>

#include "engine/resources/Resources.h"
#include "frame/objects/TemplateSource.h"
#include "ui/character/IRemoteResources.h"
#include "ui/inventory/InventoryImageTemplates.h"
#include "ui/inventory/SpriteAtlas.h"
#include "ui/items/baseviews/SpriteResources.h"

namespace InventoryView {

void InventoryImageBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<InventoryImageBehaviour::ISpriteAtlas>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<InventoryImageBehaviour::ISpriteAtlas> {
            // Both sources are optional. Without engine resources FromResources still returns a
            // SpriteResources, one with no table that accepts the path of whatever item is asked
            // for, so the remote art is then not consulted.
            return std::make_shared<SpriteAtlas>(
                BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()),
                context.TryResolve<CharacterView::IRemoteResources>());
        })
        .AsSingle();
    ProjectUtils::BindTemplates<InventoryImageTemplates>(container);
}

}  // namespace InventoryView
