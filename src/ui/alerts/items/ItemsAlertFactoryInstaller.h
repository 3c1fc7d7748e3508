/*
 * Supplies the list of the items dialog with a factory for its cells. The installer binds a nested
 * adapter to the list's own factory interface, and the adapter hands each item to a general item
 * factory set to one prefab path.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "ui/alerts/items/ItemsAlertListBehaviour.h"
#include "ui/items/factories/IItemsFactory.h"

namespace GameView {

// The dialog's cells are the item cells of "Prefabs/LostItem".
class ItemsAlertFactoryInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view ResourcesPath = "Prefabs/LostItem";

    class ItemsFactory final : public ItemsAlertListBehaviour::IItemsFactory {
    public:
        using Inject = di::Deps<engine::Engine, ProjectUtils::IGameObjectFactory>;
        // Takes the engine and the object factory in the order that Inject lists them, so the two
        // change together.
        ItemsFactory(std::shared_ptr<engine::Engine> engine,
                     std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

        engine::GameObject* Create(const ItemsView::ItemPtr& item) override;

    private:
        // Held through the general interface, which is a different type from the IItemsFactory
        // this class implements.
        std::shared_ptr<ItemsView::IItemsFactory> m_Factory;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
