#include "store/offers/OffersInstaller.h"

#include "frame/save/ISaveHandler.h"
#include "rewards/seams/IMainTutorialGuard.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "store/offers/MainTutorialGuard.h"
#include "store/offers/MainTutorialGuardSaveHandler.h"
#include "store/offers/OfferActivator.h"
#include "store/offers/OfferPurchaseHandler.h"
#include "store/offers/OffersHistoryController.h"
#include "store/offers/OffersOnLoadActivator.h"
#include "store/offers/OffersSaveHandler.h"

namespace OffersSystem {

void OffersInstaller::InstallBindings(di::Container& container) {
    container.Bind<OffersList>().AsSingle();
    container.Bind<OfferActivator>().AsSingle();
    container.Bind<OfferDispatcher>().AsSingle();
    container.Bind<OffersHistory>().AsSingle();
    container.Bind<GamePointInfo>().AsSingle();
    // The history hears of an activation before anything else does.
    container
        .Bind<OffersHistoryController, IOfferHandler, SaveSystem::IPostSaveHandler,
              TimeUtils::IServerTimeHandler>()
        .To<OffersHistoryController>()
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<StoreItemsActivation::IActivationHandler>().To<OfferPurchaseHandler>().AsSingle();
    container.Bind<OfferContentProvider>().AsSingle();
    container.Bind<StoreView::MainTutorialGuard, RewardSystem::IMainTutorialGuard>()
        .FromMethod([](di::Container& context) {
            // The container outlives the gate it holds.
            return std::make_shared<StoreView::MainTutorialGuard>(
                [&context] { return context.TryResolve<Tutorial::ITutorialProgress>(); });
        })
        .AsCached();
    container.Bind<SaveSystem::ISaveHandler>().To<StoreView::MainTutorialGuardSaveHandler>().AsSingle();
    container.Bind<SaveSystem::IPostSaveHandler>().To<OffersOnLoadActivator>().AsSingle();
}

}  // namespace OffersSystem
