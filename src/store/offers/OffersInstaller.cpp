/*
 * Wires the offers into the container: shared state first, then the listeners for activations,
 * saves and purchases, the factory that fills the table, and the triggers with the handlers bound
 * for them. Several interfaces are bound more than once, and for IOfferHandler the order of those
 * bindings matters. Objects that need a literal, a late lookup or an optional dependency are built
 * by hand in FromMethod.
 */
#include "store/offers/OffersInstaller.h"

#include "frame/save/ISaveHandler.h"
#include "rewards/seams/IMainTutorialGuard.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "store/offers/MainTutorialGuard.h"
#include "store/offers/MainTutorialGuardSaveHandler.h"
#include "store/offers/OfferActivator.h"
#include "store/offers/OfferPurchaseHandler.h"
#include "store/offers/OfferTriggerHandlers.h"
#include "store/offers/OffersFactory.h"
#include "store/offers/OffersHistoryController.h"
#include "store/offers/OffersOnLoadActivator.h"
#include "store/offers/OffersSaveHandler.h"
#include "store/offers/view/OfferDialogs.h"

namespace OffersSystem {

void OffersInstaller::InstallBindings(di::Container& container) {
    container.Bind<OffersList>().AsSingle();
    container.Bind<OfferActivator>().AsSingle();
    container.Bind<OfferDispatcher>().AsSingle();
    // Has to be one shared instance: the controller writes activations into it and the factory's
    // conditions read them back. With a second copy, a once-only offer would look as if it had
    // never run.
    container.Bind<OffersHistory>().AsSingle();
    container.Bind<GamePointInfo>().AsSingle();
    // The history hears of an activation before anything else does.
    container
        .Bind<OffersHistoryController, IOfferHandler, SaveSystem::IPostSaveHandler,
              TimeUtils::IServerTimeHandler>()
        .To<OffersHistoryController>()
        .AsSingle();
    // Then the dialog of an offer that asks for one is queued.
    container.Bind<IOfferHandler>()
        .FromMethod([](di::Container& context) {
            // The container outlives the handler; the queue is looked up per activation.
            return std::make_shared<OfferDialogPerformer>(
                context.Resolve<OfferDialogManager>(),
                [&context] { return context.TryResolve<GameTasks::TasksQueue>(); },
                context.TryResolve<RewardSystem::AnimationLauncher>(), context.Resolve<OffersList>());
        })
        .AsSingle();
    container.Bind<GameTasks::ITask>().To<LocationOffersTriggerTask>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    // This and the next binding share an interface; the second adds another handler and does not
    // replace the first.
    container.Bind<StoreItemsActivation::IActivationHandler>().To<OfferPurchaseHandler>().AsSingle();
    container.Bind<StoreItemsActivation::IActivationHandler>().To<OfferTriggerPurchaseHandler>().AsSingle();
    // Shared as well, since the factory stores the links from offer names to content names in this
    // object.
    container.Bind<OfferContentProvider>().AsSingle();
    container.Bind<OffersFactory>()
        .FromMethod([](di::Container& context) {
            // The triggers resolved here are bound further down, so this function may run only
            // after InstallBindings has finished. Resolve is used for what the factory cannot do
            // without; TryResolve leaves payments, income and game info empty when unbound, and
            // the conditions built on them then stay false.
            auto factory = std::make_shared<OffersFactory>(
                context.Resolve<OffersList>(), context.Resolve<OfferContentProvider>(),
                OffersFactory::Triggers{
                    context.Resolve<AdsOfferTrigger>(), context.Resolve<ItemActivationOfferTrigger>(),
                    context.Resolve<LifeTimeOfferTrigger>(), context.Resolve<LocationOffersTrigger>(),
                    context.Resolve<RestartGameOffersTrigger>()},
                OffersFactory::Sources{context.Resolve<OffersHistory>(), context.Resolve<GamePointInfo>(),
                                       context.Resolve<StoreView::MainTutorialGuard>(),
                                       context.TryResolve<PaymentsSystem::PaymentsAnalyzer>(),
                                       context.TryResolve<PaymentsSystem::PaymentsList>(),
                                       context.TryResolve<IOffersGameInfo>()});
            // Filling the table is part of creating the factory. Without NonLazy below, the list
            // would stay empty until something asked for the factory.
            factory->FillNewestOffers();
            return factory;
        })
        .AsSingle()
        .NonLazy();

    // The factory registers its ad counts on this very object, so a second instance would know
    // none of them. The same holds for the item, lifetime, location and restart triggers below.
    container.Bind<AdsOfferTrigger>().AsSingle();
    container.Bind<Ads::IAdsViewHandler>().To<OffersTriggerInterstitialHandler>().AsSingle();
    container.Bind<Ads::IAdsViewHandler>().To<OffersTriggerRewardedVideoHandler>().AsSingle();
    container.Bind<ItemActivationOfferTrigger>().AsSingle();
    // Built by hand because its second argument is the literal "Job" and not a bound type.
    container.Bind<GameCore::ICategoryItemsProcessor>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<OfferTriggerCoreItemsProcessor>(
                context.Resolve<ItemActivationOfferTrigger>(), "Job");
        })
        .AsSingle();
    container.Bind<Tutorial::ITutorialHandler>().To<OffersTriggerTutorialHandler>().AsSingle();
    container.Bind<LifeTimeOfferTrigger>().AsSingle();
    // One object is bound under all three types, so the game loop and the post-save step reach the
    // same state.
    container
        .Bind<LifeTimeOfferTriggerGameLoopComponent, GameCore::GameLoop::IComponent,
              SaveSystem::IPostSaveHandler>()
        .To<LifeTimeOfferTriggerGameLoopComponent>()
        .AsSingle();
    container.Bind<RetentionOfferTrigger>().AsSingle();
    container
        .Bind<OffersTriggerSessionHandler, ProjectUtils::ISessionHandler, TimeUtils::IServerTimeHandler>()
        .To<OffersTriggerSessionHandler>()
        .AsSingle();
    container.Bind<DailyBonusOfferTrigger>().AsSingle();
    container.Bind<DailyBonus::IDailyBonusHandler>().To<OfferTriggerDailyBonusHandler>().AsSingle();
    container.Bind<LocationOffersTrigger>().AsSingle();
    container.Bind<PauseOfferTrigger>().AsSingle();
    container
        .Bind<PauseOfferTriggerSessionHandler, ProjectUtils::ISessionHandler, TimeUtils::IServerTimeHandler>()
        .To<PauseOfferTriggerSessionHandler>()
        .AsSingle();
    container.Bind<RestartGameOffersTrigger>().AsSingle();
    // The restart trigger is served by two separate handlers, one for saves and one for the server
    // clock. Both are needed for the discount that may return at a new game and at a clock sync.
    container.Bind<SaveSystem::IPostSaveHandler>().To<RestartGameOfferTriggerSaveHandler>().AsSingle();
    container.Bind<TimeUtils::IServerTimeHandler>().To<RestartGameOfferTriggerServerTimeHandler>().AsSingle();
    container.Bind<NextMonthOfferTrigger>().AsSingle();
    container.Bind<GameCore::GameLoop::IComponent>().To<NextMonthOfferTriggerGameLoopComponent>().AsSingle();
    // The tutorial progress is looked up each time the guard calls the lambda, so it need not be
    // bound when the guard is created, and the lookup may come back empty. The store and the
    // rewards reach the guard through the two types bound here.
    container.Bind<StoreView::MainTutorialGuard, RewardSystem::IMainTutorialGuard>()
        .FromMethod([](di::Container& context) {
            // The container outlives the gate it holds.
            return std::make_shared<StoreView::MainTutorialGuard>(
                [&context] { return context.TryResolve<Tutorial::ITutorialProgress>(); });
        })
        .AsCached();
    // A second save handler beside SaveHandler, because the tutorial gate keeps a record of its
    // own.
    container.Bind<SaveSystem::ISaveHandler>().To<StoreView::MainTutorialGuardSaveHandler>().AsSingle();
    // Comes after the history controller and the restart handler, which are bound to the same
    // post-save interface above; moving it changes its place among them.
    container.Bind<SaveSystem::IPostSaveHandler>().To<OffersOnLoadActivator>().AsSingle();
}

}  // namespace OffersSystem
