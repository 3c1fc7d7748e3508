/*
 * Hands both template sets to the container and makes one shared InventoryLayerNavigator answer
 * for IGameLayerNavigator, so everyone who resolves the interface from this container opens
 * locations through the same object.
 */
#include "ui/items/layers/ItemsLayersInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "ui/items/layers/BottomNavigationTemplate.h"
#include "ui/items/layers/InventoryLayerNavigator.h"
#include "ui/items/layers/ItemsLayerTemplates.h"

namespace GameView {

void ItemsLayersInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<ItemsLayerTemplates>(container);
    ProjectUtils::BindTemplates<BottomNavigationTemplate>(container);
    container.Bind<IGameLayerNavigator>().To<InventoryLayerNavigator>().AsSingle();
}

}  // namespace GameView
