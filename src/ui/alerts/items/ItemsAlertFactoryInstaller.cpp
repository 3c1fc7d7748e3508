/*
 * Fits the general item cell factory to the interface the alert's list asks for, and binds the
 * result as a single instance.
 */
#include "ui/alerts/items/ItemsAlertFactoryInstaller.h"
#include "ui/items/factories/ItemsFactory.h"

#include <string>

namespace GameView {

// Inside this class ItemsFactory means the nested adapter, so the wrapped one needs its ItemsView
// qualifier. The path is copied into a string that the wrapped constructor takes.
ItemsAlertFactoryInstaller::ItemsFactory::ItemsFactory(
    std::shared_ptr<engine::Engine> engine, std::shared_ptr<ProjectUtils::IGameObjectFactory> factory)
    : m_Factory(std::make_shared<ItemsView::ItemsFactory>(std::move(engine), std::move(factory),
                                                          std::string(ResourcesPath))) {}

engine::GameObject* ItemsAlertFactoryInstaller::ItemsFactory::Create(const ItemsView::ItemPtr& item) {
    return m_Factory->Create(item);
}

void ItemsAlertFactoryInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsAlertListBehaviour::IItemsFactory>().To<ItemsFactory>().AsSingle();
}

}  // namespace GameView
