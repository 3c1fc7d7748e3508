/*
 * Binds what the achievements list resolves: its templates, the cell factory, the resolver of best
 * items and the icon atlas, the last three as single instances. The item library and the
 * experience record must be bound in the same container for the resolver to be made, while the
 * character state may be absent.
 */
#include "ui/achievements/BestItemsListInstaller.h"

#include "core/CharacterState.h"
#include "core/items/ItemsCategory.h"
#include "frame/objects/TemplateSource.h"
#include "ui/achievements/BestItemIconSpriteAtlas.h"
#include "ui/achievements/BestItemsResolver.h"
#include "ui/achievements/BestItemsTemplates.h"
#include "ui/achievements/ItemsLibrary.h"

void BestItemsListInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<BestItemsTemplates>(container);
    container.Bind<ItemsFactory>().AsSingle();
    container.Bind<BestItemsResolver>()
        .FromMethod([](di::Container& context) {
            // The job categories passed here are treated as one, so a main and an additional job
            // compete for a single "Job" cell.
            auto library = std::make_shared<BestItemsView::ItemsLibrary>(
                context.Resolve<GameItemsSettings::Library>(),
                ItemsDefinition::ItemsCategory::GetJobCategories());
            return std::make_shared<BestItemsResolver>(library, context.Resolve<GameCore::Experience>());
        })
        .AsSingle();
    container.Bind<BestItemIconSpriteAtlas>()
        .FromMethod([](di::Container& context) {
            // Without a character the atlas falls back to an empty model.
            return std::make_shared<BestItemIconSpriteAtlas>(std::string(IconsResourcesPath),
                                                             context.TryResolve<GameView::CharacterState>());
        })
        .AsSingle();
}
