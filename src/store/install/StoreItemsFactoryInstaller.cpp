/*
 * Registers the services that turn catalogue items into something a screen can show and sell, and
 * those that act once a purchase is made. Purchase handlers share one interface and are bound one
 * after another, while the keeper of purchases has a contract of its own. Loading the products is
 * bound as a session task, so it is found through the general task interface and not by its class.
 */
#include "store/install/StoreItemsFactoryInstaller.h"

#include <memory>

#include "frame/session/ISessionTask.h"
#include "store/items/ISoftCurrencyPriceFormatter.h"
#include "store/items/ItemsFactory.h"
#include "store/items/SoftCurrencyPriceFormatter.h"
#include "store/offers/OfferAnalyticsPurchaseHandler.h"
#include "store/prices/DiscountCounter.h"
#include "store/prices/OldRewardCounter.h"
#include "store/prices/PriceFormatter.h"
#include "store/prices/PriceLanguageHandler.h"
#include "store/purchases/IPurchaseHandler.h"
#include "store/purchases/ProductsLoader.h"
#include "store/purchases/PurchaseActivationHandler.h"
#include "store/purchases/PurchaseDispatcher.h"
#include "store/purchases/PurchaseHandlersInstaller.h"
#include "store/purchases/SavePurchaseHandler.h"
#include "store/purchases/SoftCurrencyPurchaseProcessor.h"
#include "store/purchases/StatisticsPurchaseHandler.h"
#include "util/localization/ILanguageHandler.h"

namespace StoreItemsIntegration {

void StoreItemsFactoryInstaller::InstallBindings(di::Container& container) {
    container.Bind<PriceFormatter, IPriceFormatter>().To<PriceFormatter>().AsCached();
    container.Bind<PurchaseDispatcher>().AsSingle();
    // NonLazy, since nothing bound here requests it and it would otherwise wait for someone to
    // ask.
    container.Bind<PurchaseHandlersInstaller>().AsSingle().NonLazy();
    container.Bind<IPurchaseHandler>().To<PurchaseActivationHandler>().AsSingle();
    container.Bind<IPurchaseHandler>().To<StatisticsPurchaseHandler>().AsSingle();
    container.Bind<IPurchaseHandler>().To<OffersSystem::OfferAnalyticsPurchaseHandler>().AsSingle();
    // Bound as IPurchaseKeeper and not as IPurchaseHandler, so a request for the handlers does not
    // bring it in.
    container.Bind<IPurchaseKeeper>().To<SavePurchaseHandler>().AsSingle();
    container.Bind<DiscountCounter>().AsSingle();
    container.Bind<ItemsFactory>().AsSingle();
    container.Bind<ISoftCurrencyPurchaseProcessor>().To<SoftCurrencyPurchaseProcessor>().AsSingle();
    container.Bind<ISoftCurrencyPriceFormatter>().To<SoftCurrencyPriceFormatter>().AsSingle();
    container.Bind<LocalizationUtils::ILanguageHandler>().To<PriceLanguageHandler>().AsSingle();
    container.Bind<OldRewardCounter>().AsSingle();
    // Built by hand because the cooldown is a plain constant that no binding supplies. The lambda
    // spells out its return type since make_shared yields a ProductsLoader pointer, not one to the
    // interface.
    container.Bind<ProjectUtils::ISessionTask>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<ProjectUtils::ISessionTask> {
            // TryResolve makes the service manager optional; the dispatcher and the store are
            // requested with plain Resolve.
            return std::make_shared<ProductsLoader>(context.TryResolve<ProjectUtils::ServiceManager>(),
                                                    context.Resolve<ProjectUtils::UpdateDispatcher>(),
                                                    context.Resolve<IStore>(),
                                                    ProductsLoader::DefaultLoadCooldown);
        })
        .AsSingle();
}

}  // namespace StoreItemsIntegration
