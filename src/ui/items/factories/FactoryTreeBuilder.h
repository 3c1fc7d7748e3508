/*
 * Resolves the engine, the object factory and the item info from a container once, then hands the
 * same shared services to the factories it makes. Paths are not checked here: a template is looked
 * up when a factory first needs it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/queries/ItemsInfoResolver.h"
#include "di/Container.h"
#include "engine/Engine.h"
#include "frame/objects/IGameObjectFactory.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/factories/ItemsFactory.h"
#include "ui/items/factories/PremiumOrSimpleItemsFactory.h"

namespace ItemsView {

// Builds the factories of one tree over the container's services.
struct FactoryTreeBuilder {
    explicit FactoryTreeBuilder(di::Container& container)
        : Engine(container.Resolve<engine::Engine>()),
          Objects(container.Resolve<ProjectUtils::IGameObjectFactory>()),
          ItemsInfo(container.Resolve<GameCore::ItemsInfoResolver>()) {}

    // The path is copied into a string the factory owns, so the view needs to live only for this
    // call.
    ItemsFactoryPtr Plain(std::string_view path) const {
        return std::make_shared<ItemsFactory>(Engine, Objects, std::string(path));
    }
    // Each look keeps its own path and so its own cache id.
    ItemsFactoryPtr PremiumOrSimple(std::string_view simple, std::string_view premium) const {
        return std::make_shared<ItemsListView::PremiumOrSimpleItemsFactory>(Plain(simple), Plain(premium),
                                                                            ItemsInfo);
    }

    std::shared_ptr<engine::Engine> Engine;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> Objects;
    std::shared_ptr<const GameCore::ItemsInfoResolver> ItemsInfo;
};

}  // namespace ItemsView
