/*
 * Binds the category's sprite table and the item provider as singletons, then hands the dialog and
 * work animation templates to the container.
 */
#include "ui/items/cooldown/CooldownViewInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "ui/items/cooldown/InventoryItemProvider.h"
#include "ui/items/cooldown/SpriteAtlas.h"
#include "ui/items/cooldown/animation/CooldownCellParts.h"
#include "ui/items/cooldown/dialogs/CooldownDialogTemplates.h"

namespace ItemsCooldownView {

void CooldownViewInstaller::InstallBindings(di::Container& container) {
    // The atlas's constructor takes a ready map, not injectable services, so a factory method
    // supplies it.
    container.Bind<SpriteAtlas>()
        .FromMethod([](di::Container&) { return SpriteAtlas::CreateDefault(); })
        .AsSingle();
    container.Bind<InventoryItemProvider>().AsSingle();
    ProjectUtils::BindTemplates<CooldownDialogTemplates>(container);
    ProjectUtils::BindTemplates<WorkAnimationTemplate>(container);
}

}  // namespace ItemsCooldownView
