/*
 * Wires the routes a report can take: events, user properties and purchases each get a fan-out
 * that gathers every bound reporter of its kind with ResolveAll. Features do not see the fan-outs'
 * filters; they report through IReporter or IAppsFlyerReporter, which are adapters. AppsFlyer is
 * held apart from the ordinary event and property traffic and is reached only where a filter names
 * it or lets all networks through. The reporters to gather must be bound before a fan-out is first
 * resolved.
 */
#include "analytics/StatisticsInstaller.h"

#include "analytics/purchases/FirstTimePurchaseReporter.h"
#include "analytics/purchases/PurchasesStateSaveHandler.h"
#include "analytics/purchases/ReportedPurchasesSaveHandler.h"
#include "analytics/purchases/StatePurchaseReporter.h"
#include "analytics/purchases/StorePurchaseStatistics.h"
#include "analytics/purchases/UserPropsPurchaseReporter.h"
#include "analytics/routing/AppsFlyerReporterAdapter.h"
#include "analytics/routing/PurchaseReporter.h"
#include "analytics/routing/ReporterAdapter.h"
#include "analytics/userprops/BaseUserPropsReporter.h"
#include "analytics/userprops/UserPropsCatchUp.h"
#include "analytics/userprops/UserPropsFrontEventsReporter.h"
#include "analytics/userprops/UserPropsReportingTrigger.h"
#include "core/quit/AppsFlyerRegionReporter.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"

namespace Statistics {

namespace {

// The usual audience of events and user properties: every network but AppsFlyer. It is a function
// so that each factory below gets its own equal filter.
NetworksFilter ServicesFilter() {
    return NetworksFilter::Except({std::string(Networks::AppsFlyer)});
}

}  // namespace

void StatisticsInstaller::InstallBindings(di::Container& container) {
    container.Bind<UserPropsReporter>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<UserPropsReporter>(c.ResolveAll<IUserPropsReporter>(), ServicesFilter());
        })
        .AsSingle();
    container.Bind<UserPropsCollector>().AsSingle();
    container.Bind<UserPropsCatchUp>().AsSingle();
    // This one is itself an IEventsReporter, so the EventsReporter below gathers it with the
    // others. It is given the UserPropsReporter and must not ask for the EventsReporter, since
    // resolving either would then need the other first.
    container.Bind<IEventsReporter>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<IEventsReporter> {
            return std::make_shared<UserPropsFrontEventsReporter>(
                c.Resolve<UserPropsCollector>(), c.Resolve<UserPropsReporter>(), ServicesFilter(),
                c.Resolve<UserPropsCatchUp>());
        })
        .AsCached();
    container.Bind<EventsReporter>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<EventsReporter>(c.ResolveAll<IEventsReporter>(), ServicesFilter());
        })
        .AsSingle();
    container.Bind<IReporter>().To<ReporterAdapter>().AsSingle();
    // The adapter sends through the same EventsReporter but names AppsFlyer as its network, which
    // the fan-out's own filter leaves out.
    container.Bind<IAppsFlyerReporter>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<AppsFlyerReporterAdapter>(c.Resolve<EventsReporter>(),
                                                              std::string(Networks::AppsFlyer));
        })
        .AsSingle();
    container.Bind<AppsFlyerRegionReporter>().AsSingle();

    // Two triggers over the one collector: one for pauses, one after loads.
    for (int i = 0; i < 2; ++i) {
        // Each call makes a separate trigger, while the reporter, the collector and the catch-up
        // come from the container and are shared by both. The ServiceManager is optional, hence
        // TryResolve.
        auto make = [](di::Container& c) {
            return std::make_shared<UserPropsReportingTrigger>(
                c.Resolve<UserPropsReporter>(), c.Resolve<UserPropsCollector>(),
                c.TryResolve<ProjectUtils::ServiceManager>(), ServicesFilter(),
                c.Resolve<UserPropsCatchUp>());
        };
        // Pass 0 binds the trigger as a session handler and pass 1 binds the other as a post-save
        // handler.
        if (i == 0) {
            container.Bind<ProjectUtils::ISessionHandler>().FromMethod(make).AsCached();
        } else {
            container.Bind<SaveSystem::IPostSaveHandler>().FromMethod(make).AsCached();
        }
    }
    // Bound as a source of properties and not as an IUserPropsReporter, so the UserPropsReporter
    // fan-out does not gather it. It stands beside the balance and age sources of
    // GameStatisticsInstaller.
    container.Bind<IUserPropsSource>().To<BaseUserPropsReporter>().AsSingle();

    container.Bind<PurchasesState>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<PurchasesStateSaveHandler>().AsSingle();
    // The factory supplies the fixed list of name pairs. FirstTimePurchaseReporter below resolves
    // this same set, so it has to stay a single instance.
    container.Bind<ReportedPurchasesSet>()
        .FromMethod([] {
            return std::make_shared<ReportedPurchasesSet>(std::vector<std::pair<std::string, std::string>>{
                {"Coins3", "money3"}, {"Tickets1", "tickets1"}});
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<ReportedPurchasesSaveHandler>().AsSingle();
    container.Bind<IPurchaseReporter>().To<StatePurchaseReporter>().AsSingle();
    container.Bind<IPurchaseReporter>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<IPurchaseReporter> {
            return std::make_shared<UserPropsPurchaseReporter>(
                c.Resolve<PurchasesState>(), c.Resolve<UserPropsReporter>(), ServicesFilter());
        })
        .AsCached();
    container.Bind<IPurchaseReporter>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<IPurchaseReporter> {
            // As the attribution network asks for them, which no purchase reporter serves.
            return std::make_shared<FirstTimePurchaseReporter>(
                c.Resolve<ReportedPurchasesSet>(), c.Resolve<EventsReporter>(),
                NetworksFilter{std::string(Networks::AppsFlyer)});
        })
        .AsCached();
    // Gathers the three purchase reporters bound above and any bound elsewhere. Unlike the other
    // two fan-outs it gets a filter of all networks: with ServicesFilter() AppsFlyer would be left
    // out here too, and the first-time reporter serves that network.
    container.Bind<PurchaseReporter>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<PurchaseReporter>(c.ResolveAll<IPurchaseReporter>(),
                                                      NetworksFilter::All());
        })
        .AsSingle();
    // The store's completed payments, reported after their grant.
    container.Bind<StoreItemsIntegration::IPurchaseStatistics>().To<StorePurchaseStatistics>().AsSingle();
}

}  // namespace Statistics
