/*
 * Registers the ads in the dependency container, in two halves that meet at shared interfaces.
 * InstallBindings holds the game's side: conditions, handlers, banner control, revenue reports and
 * speed-up offers; AdsSdkBindings::Install holds what stands behind them: mediation, ad units,
 * loaders and the concrete ad objects. The first decorates IInterstitial and IRewardedVideo and
 * asks for IBanner, the second binds all three. Factory lambdas resolve what they need when the
 * container builds the object, so a binding may use one registered further down. An object needed
 * under several contracts is bound once by its own type and forwarded with FromResolve, which
 * keeps its state in one place.
 */
#include "ads/AdsInstaller.h"

#include <memory>
#include <vector>

#include "ads/banner/AppLovinBanner.h"
#include "ads/banner/BannerBehaviours.h"
#include "ads/banner/BannerPlaces.h"
#include "ads/banner/BannerPolicy.h"
#include "ads/cascade/AppLovinExperiment.h"
#include "ads/cascade/CascadeAds.h"
#include "ads/gate/StoreVersionStateSaver.h"
#include "ads/gate/VersionManager.h"
#include "ads/interstitial/InterstitialConditions.h"
#include "ads/interstitial/InterstitialHandlers.h"
#include "ads/interstitial/InterstitialLauncher.h"
#include "ads/interstitial/InterstitialTask.h"
#include "ads/launch/RewardedVideoDialogDelegate.h"
#include "ads/launch/RewardedVideoDialogTemplates.h"
#include "ads/launch/RewardedVideoHandlers.h"
#include "ads/launch/RewardedVideoLaunchDelegate.h"
#include "ads/launch/RewardedVideoLauncher.h"
#include "ads/mediation/AdsSettings.h"
#include "ads/mediation/AppLovinAds.h"
#include "ads/mediation/AppLovinAdsLoader.h"
#include "ads/mediation/AppLovinService.h"
#include "ads/mediation/RevenueDispatcher.h"
#include "ads/pass/RewardedVideoPass.h"
#include "ads/revenue/AccumulatedRevenue.h"
#include "ads/revenue/AdsViewDispatcher.h"
#include "ads/revenue/AppsFlyerAdsReporter.h"
#include "ads/revenue/RevenueReporter.h"
#include "ads/standin/StandInAdsView.h"
#include "ads/state/IAdHandlers.h"
#include "ads/state/State.h"
#include "ads/state/Timer.h"
#include "ads/state/TimerHandlers.h"
#include "ads/video/VideoRewardTemplates.h"
#include "boosters/model/BoosterManager.h"
#include "core/best/BestJobInfo.h"
#include "core/items/Inventory.h"
#include "core/speedup/ads/DefaultInstantSpeedUpRewardActivator.h"
#include "core/speedup/ads/DefaultInstantSpeedUpTicketsCostComponent.h"
#include "core/speedup/ads/DefaultSpeedUpReward.h"
#include "core/speedup/ads/ISpeedUpInfo.h"
#include "core/speedup/ads/SpeedUpReward.h"
#include "core/speedup/ads/SpeedUpTable.h"
#include "engine/Engine.h"
#include "engine/routine/Instruction.h"
#include "frame/ITicker.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/Worker.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "frame/services/IService.h"
#include "frame/services/IServiceHandler.h"
#include "frame/session/ISessionHandler.h"
#include "online/server/PlayerInfo.h"
#include "platform/ApplicationInfo.h"
#include "platform/Clocks.h"
#include "platform/Settings.h"
#include "platform/ads/StandInAdMediation.h"
#include "shell/tasks/ITask.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "util/layout/ISafeArea.h"
#include "util/layout/IScreen.h"
#include "util/layout/SafeArea.h"
#include "util/time/IServerTimeHandler.h"
#include "util/time/RetentionInfo.h"

namespace Ads {

namespace {

// Adds every bound handler of its kind to the dispatcher, in binding order, when it is created.
template <class TDispatcher, class THandler>
class HandlersInstaller {
public:
    using Inject = di::Deps<TDispatcher, std::vector<std::shared_ptr<THandler>>>;
    // The constructor does all the work and the object keeps nothing, so handlers reach the
    // dispatcher only if the container really creates it. The type is hidden in this file and
    // nobody else can ask for it, which is why its bindings below are NonLazy. The handler list is
    // collected at that moment, so a handler bound after the installer's own line still counts, as
    // AccumulatedRevenueReportersController does for revenue.
    HandlersInstaller(std::shared_ptr<TDispatcher> dispatcher,
                      const std::vector<std::shared_ptr<THandler>>& handlers) {
        // With no handler bound the loop does nothing and the dispatcher stays as it was. A
        // handler bound twice is added twice, since nothing here looks for duplicates.
        for (const auto& handler : handlers) {
            dispatcher->AddHandler(handler);
        }
    }
};

using RevenueHandlersInstaller = HandlersInstaller<RevenueDispatcher, IRevenueHandler>;
using InterstitialHandlersInstaller = HandlersInstaller<InterstitialHandlersDispatcher, IInterstitialHandler>;
using RewardedVideoHandlersInstaller =
    HandlersInstaller<RewardedVideoHandlersDispatcher, IRewardedVideoHandler>;

// The bound interstitial under the game's conditions.
class BoundConditionInterstitialDecorator final : public IInterstitial {
public:
    using Inject = di::Deps<IInterstitial, State, di::Optional<Tutorial::ITutorialProgress>, VersionManager,
                            di::Optional<GameBoosters::BoosterManager>, di::Optional<GameCore::BestJobInfo>>;
    // Gives the container a type it can build from an Inject list, while the real chain of
    // conditions is put together by a function. The parameters follow the order of Inject, so the
    // two must be changed together. Tutorial, boosters and best job are optional: they are passed
    // on as they come, present or not, and it is left to AddInterstitialConditions to deal with a
    // missing one.
    BoundConditionInterstitialDecorator(std::shared_ptr<IInterstitial> inner, std::shared_ptr<State> state,
                                        di::Optional<Tutorial::ITutorialProgress> tutorial,
                                        std::shared_ptr<VersionManager> versions,
                                        di::Optional<GameBoosters::BoosterManager> boosters,
                                        di::Optional<GameCore::BestJobInfo> bestJob)
        : m_Decorator(AddInterstitialConditions(std::move(inner), std::move(state), std::move(tutorial),
                                                std::move(versions), std::move(boosters),
                                                std::move(bestJob))) {}
    // Both calls go to the assembled decorator and the inner interstitial is not kept here, so no
    // path through this class gets round the conditions.
    bool IsAvailable() const override { return m_Decorator->IsAvailable(); }
    void Show(std::function<void()> completionHandler) override {
        m_Decorator->Show(std::move(completionHandler));
    }

private:
    std::shared_ptr<ConditionInterstitialDecorator> m_Decorator;
};

// One T for every bound timer, each over the shared speed-up table; resolved once every installer
// has bound its timers.
template <class T, class TContract>
std::vector<std::shared_ptr<TContract>> PerTimer(di::Container& context) {
    // The table is resolved once per call and shared by all the objects made here.
    const auto table = context.Resolve<SpeedUpTable>();
    std::vector<std::shared_ptr<TContract>> objects;
    // One object per bound info, in the order the container lists them, and an empty list when no
    // timer is bound. Each contract calls this template on its own: with two timers bound there
    // are two rewards, two activators and two tickets prices. The reference is not const so that
    // the pointer can be moved into its object.
    for (auto& info : context.ResolveAll<ISpeedUpInfo>()) {
        objects.push_back(std::make_shared<T>(table, std::move(info)));
    }
    return objects;
}

// A call after some seconds, on the main thread, through the worker; at once without one.
using Delay = std::function<void(float, std::function<void()>)>;
// The worker is looked up when the delay is made but may be gone when it is used, so only a weak
// pointer is kept and the delay does not prolong the worker's life. If there was no worker at that
// first moment, the delay stays immediate for good, even if one is bound later.
Delay WorkerDelay(di::Container& context, bool realTime) {
    std::weak_ptr<ProjectUtils::Worker> worker = context.TryResolve<ProjectUtils::Worker>();
    return [worker, realTime](float seconds, std::function<void()> call) {
        auto alive = worker.lock();
        if (!alive) {
            // The call runs here, before the delay returns and whatever the seconds asked for, so
            // a caller has to be ready for its callback to come back inside its own call.
            call();
            return;
        }
        // The coroutine lambda captures nothing on purpose: captures live in the lambda object, a
        // temporary that is gone after this statement, while the routine goes on later. Parameters
        // are moved or copied into the coroutine's own frame and last as long as it does. Turning
        // wait, real or then into captures would leave the routine reading dead memory after its
        // first pause.
        alive->Start([](float wait, bool real, std::function<void()> then) -> engine::Routine {
            if (real) {
                co_yield engine::WaitForSecondsRealtime{wait};
            } else {
                co_yield engine::WaitForSeconds{wait};
            }
            then();
        }(seconds, realTime, std::move(call)));
    };
}

// The safe area decorated to keep clear of the banner.
class BoundSafeAreaBannerDecorator final : public GraphicUtils::ISafeArea {
public:
    using Inject = di::Deps<GraphicUtils::ISafeArea, IBanner, di::Optional<engine::Engine>,
                            di::Optional<GraphicUtils::IScreen>>;
    // The scale is handed over as a function and not as a number, so it is worked out when the
    // decorator asks for it and not fixed at construction. Engine and screen are held weakly: this
    // object outliving them must not keep them alive.
    BoundSafeAreaBannerDecorator(std::shared_ptr<GraphicUtils::ISafeArea> inner,
                                 std::shared_ptr<IBanner> banner, di::Optional<engine::Engine> engine,
                                 di::Optional<GraphicUtils::IScreen> screen)
        : m_Decorator(std::move(inner), std::move(banner),
                      [engine = std::weak_ptr<engine::Engine>(engine),
                       screen = std::weak_ptr<GraphicUtils::IScreen>(screen)] {
                          auto e = engine.lock();
                          auto s = screen.lock();
                          // Both are locked before either is used. If one is missing or already
                          // destroyed, a canvas unit counts as one pixel: a length of 50 units is
                          // then taken as 50 pixels.
                          return e && s ? CanvasUnitsPerPixel(*e, *s) : 1.0f;
                      }) {}
    engine::Rect GetSafeAreaInPixels() const override { return m_Decorator.GetSafeAreaInPixels(); }

private:
    SafeAreaBannerDecorator m_Decorator;
};

}  // namespace

// Expects the contracts it decorates or resolves, such as IBanner, IInterstitial and
// IRewardedVideo, to be bound by the time the first object is built, not by the time this runs.
void AdsInstaller::InstallBindings(di::Container& container) {
    // One Timer for the whole container. It reads the local clock through the same LocalClock
    // adapter as InterstitialLauncher below, so the times the two compare come from one source.
    container.Bind<Timer>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<Timer>(LocalClock(context.Resolve<platform::ILocalClock>()));
        })
        .AsSingle();

    // Interstitials only under the game's conditions and the time rules, with their handlers
    // around each: the boosters stand still, the view counts, the load indicator covers the game,
    // the ad clock notes the end.
    container.Decorate<IInterstitial>().With<BoundConditionInterstitialDecorator>();
    // A second decoration of the same contract: the order of these two lines decides which wrapper
    // holds the other, so a new decorator has to be placed with that in mind.
    container.Decorate<IInterstitial>().With<InterstitialHandlersDecorator>();
    container.Bind<InterstitialHandlersDispatcher>().AsSingle();
    // Forwarded and not bound anew: whoever asks for the interface gets the very dispatcher that
    // the installer filled. A second instance would have no handlers.
    container.Bind<IInterstitialHandlers>().To<InterstitialHandlersDispatcher>().FromResolve();
    container.Bind<InterstitialHandlersInstaller>().AsSingle().NonLazy();
    // The order of these four lines is the order in which the dispatcher receives them: boosters,
    // statistics, load indicator, timer. The rewarded videos below use another order, with
    // statistics last, so the two lists are not interchangeable.
    container.Bind<IInterstitialHandler>().To<BoostersInterstitialHandler>().AsSingle();
    container.Bind<IInterstitialHandler>().To<StatisticsInterstitialHandler>().AsSingle();
    container.Bind<IInterstitialHandler>().To<LoadIndicatorInterstitialHandler>().AsSingle();
    container.Bind<IInterstitialHandler>().To<TimerInterstitialHandler>().AsSingle();
    container.Bind<GameTasks::ITask>().To<InterstitialTask>().AsSingle();
    container.Bind<InterstitialLauncher>()
        .FromMethod([](di::Container& context) {
            // The interstitial is resolved by its contract, so the launcher gets the decorated
            // one, with conditions and handlers, and not the bare mediation object.
            return std::make_shared<InterstitialLauncher>(
                context.Resolve<IInterstitial>(), context.Resolve<Timer>(), context.Resolve<State>(),
                LocalClock(context.Resolve<platform::ILocalClock>()));
        })
        .AsSingle();

    // Every rewarded video goes through its handlers: the boosters stand still, the load
    // indicator covers the game, the ad clock and the statistics count the view.
    container.Decorate<IRewardedVideo>().With<RewardedVideoHandlersDecorator>();
    // Bound by its own type alone, which is what the installer on the next line asks for.
    container.Bind<RewardedVideoHandlersDispatcher>().AsSingle();
    container.Bind<RewardedVideoHandlersInstaller>().AsSingle().NonLazy();
    container.Bind<IRewardedVideoHandler>().To<BoostersRewardedVideoHandler>().AsSingle();
    container.Bind<IRewardedVideoHandler>().To<LoadIndicatorRewardedVideoHandler>().AsSingle();
    container.Bind<IRewardedVideoHandler>().To<TimerRewardedVideoHandler>().AsSingle();
    container.Bind<IRewardedVideoHandler>().To<StatisticsRewardedVideoHandler>().AsSingle();
    container.Bind<IRewardedVideoLauncher>().To<RewardedVideoLauncher>().AsSingle();

    // The meeting point of the revenue: the installer adds the handlers to this single dispatcher,
    // and AppLovinService is given the same one in AdsSdkBindings::Install.
    container.Bind<RevenueDispatcher>().AsSingle();
    container.Bind<RevenueHandlersInstaller>().AsSingle().NonLazy();
    container.Bind<IRevenueHandler>().To<RevenueReporter>().AsSingle();
    container.Bind<ProjectUtils::ISessionHandler>().To<TimerSessionHandler>().AsSingle();
    container.Bind<SaveSystem::IPostSaveHandler>().To<TimerRestartHandler>().AsSingle();
    container.Bind<IRewardedVideoLaunchDelegate>().To<RewardedVideoLaunchDelegate>().AsSingle();
    // The lambda names the interface as its return type, since make_shared alone would make it
    // return a pointer to the concrete class. The AppsFlyer reporter is optional here, while
    // RetentionInfo has to be bound.
    container.Bind<IAdsViewHandler>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IAdsViewHandler> {
            return std::make_shared<AppsFlyerAdsReporter>(
                context.TryResolve<Statistics::IAppsFlyerReporter>(),
                context.Resolve<ProjectUtils::RetentionInfo>(), AppsFlyerAdsReporter::RetentionEvents());
        })
        .AsCached();
    container.Bind<AdsViewDispatcher>().AsSingle();

    container.Decorate<GraphicUtils::ISafeArea>().With<BoundSafeAreaBannerDecorator>();
    // The conditions are collected once, when the controller is built. One bound by another
    // installer takes part only if it is registered before that moment.
    container.Bind<BannerController>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BannerController>(context.Resolve<IBanner>(),
                                                      context.Resolve<BannerHandlersDispatcher>(),
                                                      context.ResolveAll<IBannerCondition>());
        })
        .AsSingle();
    // The controller that gets the updates is the same one that BannerTutorialHandler is given
    // below.
    container.Bind<ProjectUtils::IUpdateDispatcher::IObserver>().To<BannerController>().FromResolve();
    // Bound by its own type first and forwarded as a condition further down, so code that resolves
    // the concrete class changes the same object that the controller asks.
    container.Bind<LocationBannerCondition>().AsSingle();
    container.Bind<IBannerCondition>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IBannerCondition> {
            return std::make_shared<JobBannerCondition>(context.TryResolve<GameCore::Inventory>(),
                                                        context.TryResolve<IJobSectionsState>(),
                                                        JobCategoryIndex);
        })
        .AsCached();
    container.Bind<IBannerCondition>().To<LocationBannerCondition>().FromResolve();
    container.Bind<IBannerCondition>().To<TutorialBannerCondition>().AsSingle();
    container.Bind<IBannerCondition>().To<StateBannerCondition>().AsSingle();
    container.Bind<Tutorial::ITutorialHandler>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<Tutorial::ITutorialHandler> {
            return std::make_shared<BannerTutorialHandler>(context.Resolve<BannerController>());
        })
        .AsCached();
    container.Decorate<ProjectUtils::ISceneBuilder>().With<BannerSceneBuilder>();
    container.Decorate<GameView::IGameLayerFactory>().With<BannerFreeLayerFactory>();

    // The rewarded videos' revenue, reported in batches in the first days and kept across lives.
    container.Bind<AccumulatedRevenueSet>().AsSingle();
    // Unlike the factory bindings around it, this instance is made at once, while installing. The
    // two values are given by position, so they follow the order of the settings' members.
    container.Bind<AccumulatedRevenueReportSettings>().FromInstance(
        std::make_shared<AccumulatedRevenueReportSettings>(AccumulatedRevenueReportSettings{10, 7}));
    container.Bind<SaveSystem::ISaveHandler>().To<AccumulatedRevenueSaveHandler>().AsSingle();
    // One controller under three contracts: revenue, server time and service events all reach the
    // same object. Bound separately, each copy would see only its own kind of event and none could
    // put them together.
    container.Bind<AccumulatedRevenueReportersController>().AsSingle();
    container.Bind<IRevenueHandler>().To<AccumulatedRevenueReportersController>().FromResolve();
    container.Bind<TimeUtils::IServerTimeHandler>().To<AccumulatedRevenueReportersController>().FromResolve();
    container.Bind<ProjectUtils::IServiceHandler>().To<AccumulatedRevenueReportersController>().FromResolve();

    // The choice dialogs, and for every timer bound as a speed-up info its video step, its
    // instant speed-up and its tickets price.
    container.Bind<IRewardedVideoDialogDelegate>().To<RewardedVideoDialogDelegate>().AsSingle();
    container.Bind<SpeedUpReward>().AsSingle();
    // PerTimer runs when the rewards are first resolved and not here, so timers bound by
    // installers that run later are included.
    container.Bind<ISpeedUpReward>()
        .FromMethodMultiple(&PerTimer<DefaultSpeedUpReward, ISpeedUpReward>)
        .AsCached();
    container.Bind<IRewardedVideoRewardActivator>()
        .FromMethodMultiple(&PerTimer<DefaultInstantSpeedUpRewardActivator, IRewardedVideoRewardActivator>)
        .AsCached();
    container.Bind<ITicketsCostComponent>()
        .FromMethodMultiple(&PerTimer<DefaultInstantSpeedUpTicketsCostComponent, ITicketsCostComponent>)
        .AsCached();
    ProjectUtils::BindTemplates<RewardedVideoDialogTemplates>(container);
    // After the choice dialogs: the coins one gains the coins video's progress.
    ProjectUtils::BindTemplates<VideoReward::VideoRewardTemplates>(container);
}

// Binds the concrete side of the ads. The settings come first in the text only for reading: the
// order that counts is the one in which the objects resolve each other.
void AdsSdkBindings::Install(di::Container& container) {
    container.Bind<AdsSettings>()
        .FromMethod([](di::Container& context) {
            // The settings are read once and the single result is shared, so a value changed
            // afterwards does not reach the ad unit ids already handed out. ISettings is required
            // here, as the result is dereferenced without a check.
            return std::make_shared<AdsSettings>(AdsSettings::Read(*context.Resolve<platform::ISettings>()));
        })
        .AsSingle();
    ProjectUtils::BindTemplates<StandInAdsTemplates>(container);
    container.Bind<platform::IAdMediation>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<platform::IAdMediation> {
            const auto settings = context.TryResolve<platform::ISettings>();
            // Settings are optional for the mediation, which falls back to default values. The
            // view gets a plain SafeArea because the decorated one would close a circle: ISafeArea
            // needs IBanner, that is AppLovinBanner, which needs this very mediation. The delay
            // runs on real time.
            return std::make_shared<platform::StandInAdMediation>(
                settings ? platform::StandInAdsSettings::Read(*settings) : platform::StandInAdsSettings{},
                WorkerDelay(context, true),
                std::make_shared<StandInAdsView>(
                    context.TryResolve<ProjectUtils::IGameObjectFactory>(),
                    std::make_shared<GraphicUtils::SafeArea>(context.TryResolve<GraphicUtils::IScreen>())));
        })
        .AsSingle();

    // The state saver and both kinds of interstitial loader work on this one manager, as do the
    // interstitial conditions, so a store version restored from the save is the one they all see.
    container.Bind<VersionManager>()
        .FromMethod([](di::Container& context) {
            const auto application = context.TryResolve<platform::ApplicationInfo>();
            return std::make_shared<VersionManager>(application ? application->Version : std::string());
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<StoreVersionStateSaver>().AsSingle();

    container.Bind<BannerHandlersDispatcher>().AsSingle();
    // Kept under its own type as well as IBanner, since the banner loader below needs the concrete
    // class.
    container.Bind<AppLovinBanner>()
        .FromMethod([](di::Container& context) {
            // The device's own safe area: the bound one keeps clear of this banner.
            return std::make_shared<AppLovinBanner>(
                context.Resolve<platform::IAdMediation>(), context.Resolve<AdsSettings>()->BannerAdUnitId,
                std::make_shared<GraphicUtils::SafeArea>(context.TryResolve<GraphicUtils::IScreen>()));
        })
        .AsSingle();
    container.Bind<IBanner>().To<AppLovinBanner>().FromResolve();
    container.Bind<AppLovinBannerLoader>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<AppLovinBannerLoader>(
                context.Resolve<platform::IAdMediation>(), context.Resolve<AppLovinBanner>(),
                context.TryResolve<ProjectUtils::UpdateDispatcher>(), context.Resolve<State>(),
                &GetReloadAdCooldown);
        })
        .AsSingle();
    // Loader and ticker are the same object: the one that gets the ticks is the one that loads.
    container.Bind<IBannerLoader>().To<AppLovinBannerLoader>().FromResolve();
    container.Bind<ProjectUtils::ITicker>().To<AppLovinBannerLoader>().FromResolve();

    // Both flags start as false, and the save handler beside it works on the same info. The
    // factories below read the flags when they build their single object, so the choice stands
    // from then on: a flag changed later does not swap an interstitial or a video already made.
    container.Bind<AppLovinExperimentInfo>().FromInstance(
        std::make_shared<AppLovinExperimentInfo>(false, false));
    container.Bind<SaveSystem::ISaveHandler>().To<AppLovinExperimentSaveHandler>().AsSingle();
    container.Bind<AppLovinAdUnitCollection>()
        .FromMethod([](di::Container& context) {
            const auto ids = context.Resolve<AdsSettings>();
            auto units = std::make_shared<AppLovinAdUnitCollection>();
            // Default and cascade units are all registered, whatever the flags say; the choice
            // between them is made elsewhere, from AppLovinExperimentInfo. A default type takes
            // one id, a cascade type a list.
            units->AddAdUnit(AppLovinAdUnitType::Banner, ids->BannerAdUnitId);
            units->AddAdUnit(AppLovinAdUnitType::DefaultInterstitial, ids->InterstitialAdUnitId);
            units->AddAdUnits(AppLovinAdUnitType::CascadeInterstitial, ids->CascadeInterstitialAdUnitIds);
            units->AddAdUnit(AppLovinAdUnitType::DefaultRewardedVideo, ids->RewardedVideoAdUnitId);
            units->AddAdUnits(AppLovinAdUnitType::CascadeRewardedVideo, ids->CascadeRewardedVideoAdUnitIds);
            return units;
        })
        .AsSingle();
    container.Bind<AppLovinCascadeLoadSetup>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<AppLovinCascadeLoadSetup>(context.Resolve<AppLovinExperimentInfo>(),
                                                              context.Resolve<AppLovinAdUnitCollection>());
        })
        .AsSingle();
    // NonLazy because nothing in these bindings asks for it: without that it might not be created
    // at all.
    container.Bind<AppLovinExperimentStopHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<AppLovinExperimentStopHandler>(
                context.Resolve<platform::IAdMediation>(), context.Resolve<AppLovinExperimentInfo>(),
                *context.Resolve<AppLovinAdUnitCollection>());
        })
        .AsSingle()
        .NonLazy();

    container.Bind<IInterstitial>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IInterstitial> {
            const auto ids = context.Resolve<AdsSettings>();
            const auto service = context.Resolve<platform::IAdMediation>();
            // This test and the one in the loader's factory below must stay the same. If they
            // differed, one side would load the cascade's units while the other tried to show the
            // default one. The decorators wrap whichever object comes out, so the game's
            // conditions hold for both.
            if (context.Resolve<AppLovinExperimentInfo>()->IsCascadeInterstitial()) {
                return std::make_shared<CascadeAppLovinInterstitial>(service,
                                                                     ids->CascadeInterstitialAdUnitIds);
            }
            return std::make_shared<AppLovinInterstitial>(service, ids->InterstitialAdUnitId);
        })
        .AsSingle();
    container.Bind<IInterstitialLoader>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IInterstitialLoader> {
            const auto ids = context.Resolve<AdsSettings>();
            const auto service = context.Resolve<platform::IAdMediation>();
            // The update dispatcher is optional and is passed on even when there is none; the
            // remaining dependencies are required.
            const auto updates = context.TryResolve<ProjectUtils::UpdateDispatcher>();
            if (context.Resolve<AppLovinExperimentInfo>()->IsCascadeInterstitial()) {
                return std::make_shared<CascadeAppLovinInterstitialLoader>(
                    service, ids->CascadeInterstitialAdUnitIds, updates, &GetReloadAdCooldown,
                    context.Resolve<VersionManager>(), context.Resolve<State>());
            }
            return std::make_shared<AppLovinInterstitialLoader>(
                service, ids->InterstitialAdUnitId, updates, &GetReloadAdCooldown,
                context.Resolve<VersionManager>(), context.Resolve<State>());
        })
        .AsSingle();
    container.Bind<ProjectUtils::ITicker>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<ProjectUtils::ITicker> {
            // The loader is reached through its contract, and whether it is also a ticker is found
            // out at run time. A class that does not implement ITicker would put a null pointer
            // among the tickers, so a new loader returned above has to implement both.
            return std::dynamic_pointer_cast<ProjectUtils::ITicker>(context.Resolve<IInterstitialLoader>());
        })
        .AsCached();
    container.Bind<IRewardedVideo>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IRewardedVideo> {
            const auto ids = context.Resolve<AdsSettings>();
            const auto service = context.Resolve<platform::IAdMediation>();
            // A flag of its own, separate from the interstitials': the videos may run as a cascade
            // while the interstitials use the default unit, or the other way round. As above, the
            // loader's factory has to test the same flag.
            if (context.Resolve<AppLovinExperimentInfo>()->IsCascadeRewardedVideo()) {
                return std::make_shared<CascadeAppLovinRewardedVideo>(service,
                                                                      ids->CascadeRewardedVideoAdUnitIds);
            }
            return std::make_shared<AppLovinRewardedVideo>(service, ids->RewardedVideoAdUnitId);
        })
        .AsSingle();
    container.Bind<IRewardedVideoLoader>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IRewardedVideoLoader> {
            const auto ids = context.Resolve<AdsSettings>();
            const auto service = context.Resolve<platform::IAdMediation>();
            const auto updates = context.TryResolve<ProjectUtils::UpdateDispatcher>();
            if (context.Resolve<AppLovinExperimentInfo>()->IsCascadeRewardedVideo()) {
                return std::make_shared<CascadeAppLovinRewardedVideoLoader>(
                    service, ids->CascadeRewardedVideoAdUnitIds, updates, &GetReloadAdCooldown,
                    context.Resolve<RewardedVideoPass>(), context.Resolve<State>());
            }
            // Takes RewardedVideoPass where the interstitial loaders take VersionManager;
            // otherwise the arguments are the same and in the same order.
            return std::make_shared<AppLovinRewardedVideoLoader>(
                service, ids->RewardedVideoAdUnitId, updates, &GetReloadAdCooldown,
                context.Resolve<RewardedVideoPass>(), context.Resolve<State>());
        })
        .AsSingle();
    container.Bind<ProjectUtils::ITicker>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<ProjectUtils::ITicker> {
            // The same run-time cast as for the interstitials, with the same demand on every
            // loader returned above.
            return std::dynamic_pointer_cast<ProjectUtils::ITicker>(context.Resolve<IRewardedVideoLoader>());
        })
        .AsCached();
    container.Bind<IMediationDebugger>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IMediationDebugger> {
            return std::make_shared<AppLovinMediationDebugger>(context.Resolve<platform::IAdMediation>());
        })
        .AsSingle();

    container.Bind<AppLovinService>()
        .FromMethod([](di::Container& context) {
            // PlayerInfo is the one optional dependency here. The delay is not the real-time kind,
            // and without a worker it calls back at once, whatever the timeout.
            return std::make_shared<AppLovinService>(
                context.Resolve<platform::IAdMediation>(), context.Resolve<AdsSettings>()->SdkKey,
                AppLovinService::DefaultInitTimeout, context.Resolve<RevenueDispatcher>(),
                context.TryResolve<SupportSystem::PlayerInfo>(), context.Resolve<AppLovinCascadeLoadSetup>(),
                WorkerDelay(context, false));
        })
        .AsSingle();
    // The service that is started and the one that is told of the consent are one object, so both
    // contracts act on the same SDK state.
    container.Bind<ProjectUtils::IService>().To<AppLovinService>().FromResolve();
    container.Bind<IConsentService>().To<AppLovinService>().FromResolve();
}

}  // namespace Ads
