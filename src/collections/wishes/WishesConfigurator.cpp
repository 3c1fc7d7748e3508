/*
 * Binds the whole wish feature into the container: the wish model with its rules, the reporters
 * that listen to the rest of the game, saving, markers, transfers and the screen button. Many
 * classes are bound under interfaces that belong to other systems, such as items, businesses and
 * saves, so those systems can reach the wishes without naming them. Several bindings share one
 * interface and add to each other instead of replacing one another.
 */
#include "collections/wishes/WishesConfigurator.h"

#include <memory>
#include <string>
#include <vector>

#include "collections/cars/model/ICollectionHandler.h"
#include "collections/wishes/markers/WishesMarkers.h"
#include "collections/wishes/model/Wishes.h"
#include "collections/wishes/model/WishesRules.h"
#include "collections/wishes/screens/WishTemplates.h"
#include "collections/wishes/transfer/WishTransfer.h"
#include "core/items/ICategoryItemsProcessor.h"
#include "core/items/IDefaultItemsProcessor.h"
#include "core/items/ItemsCategory.h"
#include "core/welfare/IWelfareBooster.h"
#include "economy/model/IBusinessHandler.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "shell/navigation/IWishMarkersInfo.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"

namespace WishesSystem {

namespace {

// Builds a marker set whose markers are fixed when it is bound. The pack allows any number of
// names: the dog wish passes two, the car wish one. The strings are made explicitly because a
// string view does not convert to std::string by itself.
template <class... TNames>
std::shared_ptr<IWishMarkersSet> Static(std::string_view wish, TNames... markers) {
    return std::make_shared<StaticWishMarkersSet>(std::string(wish),
                                                  std::vector<std::string>{std::string(markers)...});
}

}  // namespace

void WishesConfigurator::InstallBindings(di::Container& container) {
    using ItemsDefinition::ItemsCategory;
    container.Bind<Wishes>().AsSingle();
    container.Bind<WishesActivator>().AsSingle();
    container.Bind<WishesAvailabilityResolver>().AsSingle();
    container.Bind<WishDispatcher>().AsSingle();
    // One resolver for each kind of thing a wish can ask for. A new kind needs its own line here
    // beside the existing ones.
    container.Bind<IAvailabilityResolver>().To<CarsCollectionResolver>().AsSingle();
    container.Bind<IAvailabilityResolver>().To<InventoryItemsResolver>().AsSingle();
    container.Bind<IAvailabilityResolver>().To<AccommodationResolver>().AsSingle();
    container.Bind<IAvailabilityResolver>().To<BusinessManagerResolver>().AsSingle();
    // The reporters hook into the processors and handlers of the other systems. This interface is
    // bound twice in this block, once for jobs and once for accommodation.
    container.Bind<GameCore::ICategoryItemsProcessor>().To<JobWishReporter>().AsSingle();
    container.Bind<BusinessSystem::IBusinessHandler>().To<BusinessManagerWishReporter>().AsSingle();
    container.Bind<GameCore::IDefaultItemsProcessor>().To<InventoryWishReporter>().AsSingle();
    container.Bind<GameCore::ICategoryItemsProcessor>().To<AccommodationWishReporter>().AsSingle();
    container.Bind<GameCollection::ICollectionHandler>().To<CollectionCarWishReporter>().AsSingle();
    container.Bind<GameCore::IWelfareBooster>().To<WishHappinessReducer>().AsSingle();
    // Adds the wishes to the save handlers, next to those of other systems such as the welfare
    // cooldowns.
    container.Bind<SaveSystem::ISaveHandler>().To<WishSaveHandler>().AsSingle();

    container.Bind<IWishMarkersSet>().FromInstance(Static(WishNames::DogWish, "Marital", "Marital1"));
    container.Bind<IWishMarkersSet>().FromInstance(Static(WishNames::DatingWish, "Lovers", "Lovers1"));
    container.Bind<IWishMarkersSet>().FromInstance(Static(WishNames::CarWish, "CarsCollection"));
    container.Bind<IWishMarkersSet>().FromInstance(Static(WishNames::ManagerWish, "Business"));
    // This set is made by a method because it needs the inventory and its library, which come from
    // the container, while the four sets above need only their names.
    container.Bind<IWishMarkersSet>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ImproveInventoryItemWishMarkersSet>(
                std::string(WishNames::AccommodationWish), std::string(ItemsCategory::Accommodation),
                context.Resolve<GameCore::Inventory>(), context.Resolve<CoreItems::InventoryLibrary>());
        })
        .AsCached();
    // Both types are bound in one statement so that the wish code and the navigation view get the
    // same marker set, not one each.
    container.Bind<WishesMarkersSet, GameView::IWishMarkersInfo>().To<WishesMarkersSet>().AsSingle();
    container.Bind<IWishHandler>().To<WishesMarkersWishHandler>().AsSingle();
    // A handler for after the save, apart from the save handler above, which deals with the wishes
    // themselves.
    container.Bind<SaveSystem::IPostSaveHandler>().To<WishesMarkersPostSaveHandler>().AsSingle();

    // Two ways of transfer under one interface, with WishTransfer bound separately under its own
    // type.
    container.Bind<IWishTransfer>().To<SimpleWishTransfer>().AsSingle();
    container.Bind<IWishTransfer>().To<CollectionWishTransfer>().AsSingle();
    container.Bind<WishTransfer>().AsSingle();

    ProjectUtils::BindTemplates<WishTemplates>(container);
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::ISceneOverlayClient> {
            // The client gets the object factory and the path of the bubble template, so the
            // templates bound just above belong together with this binding.
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), WishTemplates::BubblePath);
        })
        .AsCached();
}

}  // namespace WishesSystem
