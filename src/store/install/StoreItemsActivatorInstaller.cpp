/*
 * Registers what is needed to grant a store item and to remember the grant. The manager, state
 * resolver, activator and dispatcher are bound under their own types, while save handlers and
 * activation handlers share a common interface, so several bindings stand side by side under one
 * contract. Nothing is granted or loaded by the code here; it only describes how the objects are
 * made.
 */
#include "store/install/StoreItemsActivatorInstaller.h"

#include "core/queries/IActivatedItemsSet.h"
#include "frame/save/ISaveHandler.h"
#include "store/activation/ActivatedItemsSet.h"
#include "store/activation/ActivationDispatcher.h"
#include "store/activation/ActivationHandlersInstaller.h"
#include "store/activation/IActivationHandler.h"
#include "store/activation/ItemsMarkerActivationHandler.h"
#include "store/activation/ResurrectionActivationHandler.h"
#include "store/activation/RewardBuilder.h"
#include "store/activation/SaveHandler.h"
#include "store/activation/StatisticsActivationHandler.h"
#include "store/activation/StatisticsSaveHandler.h"
#include "store/activation/StatisticsState.h"
#include "store/activation/StoreItemRewards.h"
#include "store/activation/StoreItemsActivator.h"
#include "store/activation/StoreItemsManager.h"
#include "store/activation/StoreItemsStateResolver.h"

namespace StoreItemsActivation {

void StoreItemsActivatorInstaller::InstallBindings(di::Container& container) {
    container.Bind<StoreItemsManager>().AsSingle();
    container.Bind<StoreItemsStateResolver>().AsSingle();
    container.Bind<StoreItemsActivator>().AsSingle();
    container.Bind<ActivationDispatcher>().AsSingle();
    // One binding names both the class and its interface, so code asking for either is served by
    // the same registration.
    container.Bind<StoreItems::ActivatedItemsSet, StoreItems::IActivatedItemsSet>()
        .To<StoreItems::ActivatedItemsSet>()
        .AsCached();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<StatisticsState>().AsSingle();
    // A second handler under the same interface: it joins the SaveHandler above and does not
    // replace it.
    container.Bind<SaveSystem::ISaveHandler>().To<StatisticsSaveHandler>().AsSingle();
    // NonLazy because no binding here asks for this object; it must be created without waiting for
    // a request.
    container.Bind<ActivationHandlersInstaller>().AsSingle().NonLazy();
    container.Bind<RewardBuilder>().AsSingle();
    container.Bind<RewardSystem::IStoreItemRewards>().To<StoreItemRewards>().AsSingle();
    // The order of these bindings is the order of the handlers: items marker, statistics, then
    // resurrection.
    container.Bind<IActivationHandler>().To<ItemsMarkerActivationHandler>().AsSingle();
    container.Bind<IActivationHandler>().To<StatisticsActivationHandler>().AsSingle();
    // The game-over dialog's handler: nothing binds one between here and the dialog, so the
    // order of the handlers is the same.
    container.Bind<IActivationHandler>().To<ResurrectionActivationHandler>().AsSingle();
}

}  // namespace StoreItemsActivation
