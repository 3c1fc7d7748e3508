/*
 * Binds the one sprite atlas that the requirement icons share, built on the icons folder name and
 * the engine's resources.
 */
#include "ui/items/requirements/views/RequirementsBehaviourInstaller.h"

#include <memory>
#include <string>

#include "engine/resources/Resources.h"
#include "ui/items/baseviews/ItemIconBehaviour.h"
#include "ui/items/baseviews/SpriteResources.h"
#include "ui/items/requirements/IRequirement.h"
#include "ui/items/requirements/views/RequirementIconSpriteAtlas.h"

namespace RequirementsView {

void RequirementsBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<BaseItemsView::ItemIconBehaviour<IRequirement>::ISpriteAtlas>()
        .FromMethod([](di::Container& context)
                        -> std::shared_ptr<BaseItemsView::ItemIconBehaviour<IRequirement>::ISpriteAtlas> {
            // Built by hand because the atlas needs a plain path string. TryResolve lets Resources
            // be unbound, and its result goes to FromResources as it is.
            return std::make_shared<RequirementIconSpriteAtlas>(
                std::string(ResourcesPath),
                BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()));
        })
        .AsSingle();
}

}  // namespace RequirementsView
