/*
 * Binds the analytics, attribution, diagnostics, payment and ad services and joins them in layers.
 * Keys are read from the settings into one SdkKeys; platform clients write to a shared analytics
 * record; services wrap the clients; reporters wrap the services and are exposed under the
 * interfaces for events, user properties, purchases and revenue. Payments are built from the
 * active product catalogue and report to the purchase dispatcher. A class with several roles is
 * bound once and reached through FromResolve, so its state stays in one place. TryResolve marks
 * what may be absent, such as the data folder, worker or engine.
 */
#include "flow/install/frame/SDKInstaller.h"

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsInstaller.h"
#include "ads/banner/BannerPolicy.h"
#include "analytics/game/AdjustReporterJobHandler.h"
#include "analytics/purchases/AdjustAccumulatedRevenueReporter.h"
#include "analytics/purchases/AdjustPurchaseReporter.h"
#include "analytics/purchases/AdjustRevenueReporter.h"
#include "analytics/purchases/AmplitudePurchaseReporter.h"
#include "analytics/purchases/FacebookAccumulatedRevenueReporter.h"
#include "analytics/purchases/FirebaseAccumulatedRevenueReporter.h"
#include "analytics/purchases/FirebasePurchaseReporter.h"
#include "analytics/purchases/FirebaseRevenueReporter.h"
#include "analytics/services/AdjustCrossPromo.h"
#include "analytics/services/AdjustDiagnostics.h"
#include "analytics/services/AdjustReporter.h"
#include "analytics/services/AmplitudeDiagnostics.h"
#include "analytics/services/AmplitudeReporter.h"
#include "analytics/services/FacebookDiagnostics.h"
#include "analytics/services/FacebookReporter.h"
#include "analytics/services/FirebaseDiagnostics.h"
#include "analytics/services/FirebaseReporter.h"
#include "analytics/userprops/IServiceActivity.h"
#include "devtools/diagnostics/BuildInfo.h"
#include "devtools/diagnostics/DevelopmentLog.h"
#include "devtools/diagnostics/DiagnosticsTemplates.h"
#include "devtools/diagnostics/LogsReader.h"
#include "devtools/diagnostics/ReportMasking.h"
#include "engine/Engine.h"
#include "engine/routine/Routine.h"
#include "flow/install/frame/SdkKeys.h"
#include "frame/Worker.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "frame/services/IService.h"
#include "frame/session/ISessionHandler.h"
#include "online/region/RegionService.h"
#include "online/server/PlayerConnectingService.h"
#include "online/server/PlayerInfo.h"
#include "platform/DataFolder.h"
#include "platform/Settings.h"
#include "platform/analytics/AttributionStandIn.h"
#include "platform/analytics/MobileAnalyticsStandIn.h"
#include "platform/analytics/ProductAnalyticsStandIn.h"
#include "platform/analytics/SocialAppEventsStandIn.h"
#include "platform/payments/IPurchaseProcessor.h"
#include "platform/payments/IStore.h"
#include "platform/payments/StandInStore.h"
#include "platform/payments/TestPurchaseBox.h"
#include "rewards/mail/SupportInstaller.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "store/catalogue/ProductsConfiguration.h"
#include "store/purchases/PurchaseDispatcher.h"
#include "tutorial/stages/TutorialProgress.h"

namespace ProjectUtils {

namespace {

using namespace Statistics;

// Binds the four platform clients under their interfaces. They share one AnalyticsRecord, so what
// they record goes through a single object. Services depend on these interfaces and not on the
// concrete classes, so a client can be replaced here alone.
void BindClients(di::Container& container) {
    container.Bind<platform::AnalyticsRecord>()
        .FromMethod([](di::Container& c) {
            auto folder = c.TryResolve<platform::DataFolder>();
            // Without a data folder the record falls back to a relative path, its folder name and
            // file name, which resolves against the process's working directory.
            return folder ? std::make_shared<platform::AnalyticsRecord>(*folder)
                          : std::make_shared<platform::AnalyticsRecord>(
                                std::filesystem::path(platform::AnalyticsRecord::FolderName) /
                                platform::AnalyticsRecord::FileName);
        })
        .AsSingle();
    container.Bind<platform::IProductAnalytics>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<platform::ProductAnalyticsStandIn>(
                c.Resolve<platform::AnalyticsRecord>());
        })
        .AsSingle();
    container.Bind<platform::IMobileAnalytics>()
        .FromMethod([](di::Container& c) {
            // The scheduler holds the worker weakly so that the analytics client does not keep it
            // alive. If no worker is bound the weak pointer is empty from the start.
            std::weak_ptr<Worker> worker = c.TryResolve<Worker>();
            // The check's delayed answer comes back on the main thread, through the worker.
            auto scheduler = [worker](double seconds, std::function<void()> call) {
                if (auto alive = worker.lock()) {
                    // This coroutine takes its delay and callback as parameters, which are copied
                    // into its frame. They must not become captures: the lambda is a temporary
                    // that is gone once Start returns, while the routine is still waiting.
                    alive->Start([](double wait, std::function<void()> then) -> engine::Routine {
                        co_yield engine::WaitForSecondsRealtime{static_cast<float>(wait)};
                        then();
                    }(seconds, std::move(call)));
                } else {
                    // With the worker gone there is nothing to wait on, so the answer is given at
                    // once, on the calling thread and without the delay.
                    call();
                }
            };
            return std::make_shared<platform::MobileAnalyticsStandIn>(
                c.Resolve<platform::AnalyticsRecord>(), *c.Resolve<platform::ISettings>(), scheduler);
        })
        .AsSingle();
    container.Bind<platform::ISocialAppEvents>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<platform::SocialAppEventsStandIn>(c.Resolve<platform::AnalyticsRecord>(),
                                                                      *c.Resolve<platform::ISettings>());
        })
        .AsSingle();
    container.Bind<platform::IAttribution>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<platform::AttributionStandIn>(c.Resolve<platform::AnalyticsRecord>(),
                                                                  *c.Resolve<platform::ISettings>());
        })
        .AsSingle();
}

// Binds each service by its own type first and then as an IService that resolves to it. Reporters
// and revenue handlers ask for the concrete type, so a separate IService instance would leave them
// holding a service other than the one started. A new service needs both bindings.
void BindServices(di::Container& container) {
    container.Bind<AmplitudeService>()
        .FromMethod([](di::Container& c) {
            // The region query is optional here and may be null; the analytics client and the keys
            // are required.
            return std::make_shared<AmplitudeService>(c.Resolve<platform::IProductAnalytics>(),
                                                      c.TryResolve<IRegionQuery>(),
                                                      c.Resolve<SdkKeys>()->AmplitudeApiKey);
        })
        .AsSingle();
    container.Bind<IService>().To<AmplitudeService>().FromResolve();
    container.Bind<AdjustService>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<AdjustService>(c.Resolve<platform::IAttribution>(),
                                                   c.Resolve<SdkKeys>()->AdjustAppToken);
        })
        .AsSingle();
    container.Bind<IService>().To<AdjustService>().FromResolve();
    container.Bind<FacebookService>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<FacebookService>(c.Resolve<platform::ISocialAppEvents>());
        })
        .AsSingle();
    container.Bind<IService>().To<FacebookService>().FromResolve();
    // This service also hears session events, through the same object that is bound as a service.
    container.Bind<ISessionHandler>().To<FacebookService>().FromResolve();
    container.Bind<AdjustCrossPromo>()
        .FromMethod([](di::Container& c) {
            // The host is passed together with the name of its setting, the same pair
            // ServerBaseUrl takes elsewhere.
            const auto keys = c.Resolve<SdkKeys>();
            return std::make_shared<AdjustCrossPromo>(c.Resolve<AdjustService>(), keys->AdjustCrossPromoToken,
                                                      SdkKeys::CrossPromoStoreHostSetting,
                                                      keys->CrossPromoStoreHost);
        })
        .AsSingle();
    container.Bind<Ads::ICrossPromo>().To<AdjustCrossPromo>().FromResolve();
    container.Bind<FirebaseService>()
        .FromMethod([](di::Container& c) {
            // The worker is optional, as in the client above; the time-out limits the service's
            // initialization.
            return std::make_shared<FirebaseService>(c.Resolve<platform::IMobileAnalytics>(),
                                                     c.TryResolve<Worker>(),
                                                     FirebaseService::DefaultInitTimeout);
        })
        .AsSingle();
    container.Bind<IService>().To<FirebaseService>().FromResolve();
    container.Bind<IDiagnostics>().To<AmplitudeDiagnostics>().AsSingle();
    container.Bind<IDiagnostics>().To<FirebaseDiagnostics>().AsSingle();
    container.Bind<IDiagnostics>().To<AdjustDiagnostics>().AsSingle();
    container.Bind<IDiagnostics>().To<FacebookDiagnostics>().AsSingle();
}

// The bug reports' button and what they mask, the development log and the services' logs.
void BindDiagnostics(di::Container& container) {
    container.Bind<Diagnostics::BugReportSecrets>()
        .FromMethod([](di::Container& c) {
            const auto keys = c.Resolve<SdkKeys>();
            auto secrets = std::make_shared<Diagnostics::BugReportSecrets>();
            // This list is written by hand: a secret added to SdkKeys is masked in bug reports
            // only if it is added here too.
            secrets->Values = {keys->BannerAdUnitId, keys->AmplitudeApiKey,     keys->AdjustAppToken,
                               keys->AppLovinSdkKey, keys->AdjustPurchaseToken, keys->AdjustCrossPromoToken};
            const auto settings = c.Resolve<platform::ISettings>();
            // Job tokens are not fields of SdkKeys, so they are read from the settings by a name
            // derived from each job. A job added to Jobs is picked up here and in the job
            // handler's factory without further changes.
            for (const std::string_view job : AdjustReporterJobHandler::Jobs) {
                secrets->Values.push_back(settings->GetString(SdkKeys::AdjustJobTokenSetting(job)));
            }
            return secrets;
        })
        .AsSingle();
    container.Bind<ProjectUtils::IBuildNumber>().To<Diagnostics::BuildInfo>().AsSingle();
    container.Bind<SaveSystem::IPostSaveHandler>().To<DiagnosticsSaveHandler>().AsSingle();
    // The logs reader is made without waiting for a request, since log lines written before it
    // exists could be missed.
    container.Bind<LogsReader>().AsSingle().NonLazy();
    container.Bind<DevelopmentLog>().AsSingle();
    ProjectUtils::BindTemplates<Diagnostics::DiagnosticsTemplates>(container);
    // Adds the button to the scene overlay's clients, built by the object factory from the
    // template at ButtonPath. That template comes from the source bound just above.
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<GameView::MainViewButtonClient>(
                c.Resolve<ProjectUtils::IGameObjectFactory>(), Diagnostics::DiagnosticsTemplates::ButtonPath);
        })
        .AsCached();
}

// Binds the reporters by type and then lists them under each role they fill. The lists differ on
// purpose of role: user properties go to three reporters and service activity to two, while events
// go to five. Adding a reporter to a role means adding a FromResolve line, not another instance.
void BindReporters(di::Container& container) {
    container.Bind<AmplitudeReporter>().AsSingle();
    container.Bind<FirebaseReporter>().AsSingle();
    container.Bind<FacebookReporter>().AsSingle();
    container.Bind<AdjustReporter>()
        .FromMethod([](di::Container& c) {
            // No event goes to the attribution service by name: its token table is empty.
            return std::make_shared<AdjustReporter>(c.Resolve<AdjustService>(), AdjustReporter::Tokens{});
        })
        .AsSingle();
    // One development log reporter takes events, user properties and purchases, so all three pass
    // through the same object.
    container.Bind<DevelopmentLogReporter>().AsSingle();
    container.Bind<IEventsReporter>().To<AmplitudeReporter>().FromResolve();
    container.Bind<IEventsReporter>().To<DevelopmentLogReporter>().FromResolve();
    container.Bind<IEventsReporter>().To<FirebaseReporter>().FromResolve();
    container.Bind<IEventsReporter>().To<FacebookReporter>().FromResolve();
    container.Bind<IEventsReporter>().To<AdjustReporter>().FromResolve();
    container.Bind<IUserPropsReporter>().To<AmplitudeReporter>().FromResolve();
    container.Bind<IUserPropsReporter>().To<DevelopmentLogReporter>().FromResolve();
    container.Bind<IUserPropsReporter>().To<FirebaseReporter>().FromResolve();
    container.Bind<IServiceActivity>().To<AmplitudeReporter>().FromResolve();
    container.Bind<IServiceActivity>().To<FirebaseReporter>().FromResolve();

    container.Bind<IPurchaseReporter>().To<AmplitudePurchaseReporter>().AsSingle();
    container.Bind<IPurchaseReporter>().To<DevelopmentLogReporter>().FromResolve();
    container.Bind<IPurchaseReporter>().To<FirebasePurchaseReporter>().AsSingle();
    // Built by a factory because it needs a purchase token from the keys beside the service.
    container.Bind<IPurchaseReporter>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<IPurchaseReporter> {
            return std::make_shared<AdjustPurchaseReporter>(c.Resolve<AdjustService>(),
                                                            c.Resolve<SdkKeys>()->AdjustPurchaseToken);
        })
        .AsCached();

    container.Bind<AdjustRevenueReporter>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<AdjustRevenueReporter>(c.Resolve<AdjustService>());
        })
        .AsSingle();
    container.Bind<Ads::IRevenueHandler>().To<AdjustRevenueReporter>().FromResolve();
    // One way of reporting ad revenue: an optional event name and the factor handed to the
    // reporter with it.
    struct Scaling {
        std::optional<std::string> EventName;
        double Multiplier;
    };
    // Binds four revenue handlers of the same class. The first passes no event name with a factor
    // of 1.0; the others pass their own names with 1.0, 2.0 and 0.5. So each ad revenue notice can
    // reach four Firebase handlers besides the Adjust one.
    for (const Scaling& scaling : {Scaling{std::nullopt, 1.0}, Scaling{"reportRevenue", 1.0},
                                   Scaling{"reportRevenueX2", 2.0}, Scaling{"reportRevenueHalf", 0.5}}) {
        // The entry is captured by value. The list it comes from ends with the loop, and a
        // reference would be dangling by the time the factory runs.
        container.Bind<Ads::IRevenueHandler>()
            .FromMethod([scaling](di::Container& c) -> std::shared_ptr<Ads::IRevenueHandler> {
                return std::make_shared<FirebaseRevenueReporter>(
                    c.Resolve<EventsReporter>(), std::string(FirebaseRevenueReporter::AppLovin),
                    scaling.EventName, scaling.Multiplier);
            })
            .AsCached();
    }
    container.Bind<Ads::IAccumulatedRevenueReporter>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<Ads::IAccumulatedRevenueReporter> {
            return std::make_shared<FirebaseAccumulatedRevenueReporter>(c.Resolve<EventsReporter>());
        })
        .AsCached();
    container.Bind<Ads::IAccumulatedRevenueReporter>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<Ads::IAccumulatedRevenueReporter> {
            return std::make_shared<FacebookAccumulatedRevenueReporter>(c.Resolve<FacebookService>());
        })
        .AsCached();
    // The token table given here is empty, as it is for the events reporter above.
    container.Bind<Ads::IAccumulatedRevenueReporter>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<Ads::IAccumulatedRevenueReporter> {
            return std::make_shared<AdjustAccumulatedRevenueReporter>(
                c.Resolve<AdjustService>(), AdjustAccumulatedRevenueReporter::Tokens{});
        })
        .AsCached();

    // The attribution tokens of the listed jobs, for the game statistics' job handler.
    container.Bind<AdjustReporterJobHandler>()
        .FromMethod([](di::Container& c) {
            const auto settings = c.Resolve<platform::ISettings>();
            AdjustReporterJobHandler::Tokens tokens;
            // Only jobs whose setting holds a token enter the map. If two of the listed jobs have
            // one, the map has two entries, and a missing entry means no token rather than an
            // empty one. Keys are copied into strings because Jobs holds only views.
            for (const std::string_view job : AdjustReporterJobHandler::Jobs) {
                std::string token = settings->GetString(SdkKeys::AdjustJobTokenSetting(job));
                if (!token.empty()) {
                    tokens.insert_or_assign(std::string(job), std::move(token));
                }
            }
            return std::make_shared<AdjustReporterJobHandler>(c.Resolve<AdjustService>(), std::move(tokens));
        })
        .AsSingle();
}

// The payments of this build: a stand-in that charges nothing. Its products are the active
// catalogue products at their offline price.
std::shared_ptr<StoreItemsIntegration::StandInStore> CreatePayments(di::Container& context) {
    using StoreItemsIntegration::StandInStore;
    // Settings are optional: without them the currency is USD, the delay 2000 ms and the
    // completion flag false.
    const auto settings = context.TryResolve<platform::ISettings>();
    std::vector<std::shared_ptr<const StoreItemsIntegration::StandInProduct>> products;
    for (const auto& definition :
         context.Resolve<StoreItemsIntegration::ProductsConfiguration>()->GetActiveProducts()) {
        // The currency is looked up per product, by the prefix followed by the product's name. It
        // changes only the label, not the amount: an offline price of 4.99 with EUR set gives 4.99
        // EUR as the first price and 4.99 USD as the second.
        const std::string currency =
            settings ? settings->GetString(SDKInstaller::CurrencySettingPrefix + definition.Name, "USD")
                     : "USD";
        products.push_back(std::make_shared<StoreItemsIntegration::StandInProduct>(
            definition.Name, definition.GetCurrentStoreID(),
            StoreItemsIntegration::Price{definition.OfflinePrice, currency},
            StoreItemsIntegration::Price{definition.OfflinePrice, "USD"}));
    }
    StandInStore::Settings standIn;
    // The setting is in milliseconds and the store takes seconds: 2000 becomes 2.0 and 0 becomes
    // 0.0. A negative number such as -1 gives no delay value at all, which the store can tell
    // apart from zero.
    const int delayMs = settings ? settings->GetInt(SDKInstaller::LoadDelaySetting, 2000) : 2000;
    standIn.LoadDelay =
        delayMs < 0 ? std::nullopt : std::optional<float>(static_cast<float>(delayMs) / 1000.0f);
    standIn.CompleteBeforeListener = settings && settings->GetBool(SDKInstaller::CompleteFirstSetting);
    // Pending purchases go in a folder beside the analytics record. Without a data folder the
    // field keeps its default.
    if (const auto folder = context.TryResolve<platform::DataFolder>()) {
        standIn.PendingFolder =
            folder->Path() / platform::AnalyticsRecord::FolderName / StandInStore::PendingFolderName;
    }
    // The engine is passed as a plain pointer, null when none is bound, so the store does not
    // share in its ownership. The products are moved in and the vector is not used afterwards.
    auto store =
        std::make_shared<StandInStore>(context.TryResolve<engine::Engine>().get(), std::move(products),
                                       standIn, &StoreItemsIntegration::TestPurchaseBox::Ask);
    // The listener is set before the store is returned, so no caller can get a store that has
    // none. It is a plain pointer: the dispatcher has to stay alive for as long as the store may
    // call it.
    store->SetListener(context.Resolve<StoreItemsIntegration::PurchaseDispatcher>().get());
    return store;
}

// The banner's view of the tutorial.
class TutorialRunning final : public Ads::ITutorialRunning {
public:
    using Inject = di::Deps<Tutorial::TutorialProgress>;
    // The progress is shared and read-only here; IsStageRunning uses it without a null check, so
    // it must not be null.
    explicit TutorialRunning(std::shared_ptr<const Tutorial::TutorialProgress> progress)
        : m_Progress(std::move(progress)) {}
    // Asked afresh on each call, so the ads see a stage start or end without being notified.
    bool IsStageRunning() const override { return m_Progress->IsRunning(); }

private:
    std::shared_ptr<const Tutorial::TutorialProgress> m_Progress;
};

}  // namespace

// Binds the keys first, then the region and connection services, then the layers from clients up
// to reporters, and last payments and ads. The two early services are bound ahead of the analytics
// services that share their IService list.
void SDKInstaller::InstallBindings(di::Container& container) {
    container.Bind<SdkKeys>()
        .FromMethod([](di::Container& context) {
            // The keys are read from the settings once, so consumers see the same values for the
            // whole run, even if a setting changes later.
            return std::make_shared<SdkKeys>(SdkKeys::Read(*context.Resolve<platform::ISettings>()));
        })
        .AsSingle();
    // Group 0: every later service (the product analytics first) waits for the player's region.
    container.Bind<IService>().To<Statistics::RegionService>().AsSingle();
    // Beside it, the player's connection to the game server: the start-up waits for its first try.
    container.Bind<IService>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IService> {
            return std::make_shared<SupportSystem::PlayerConnectingService>(
                SupportSystem::SupportInstaller::CreateRequestSender(context),
                context.Resolve<SupportSystem::PlayerInfo>(), context.Resolve<Worker>());
        })
        .AsSingle();
    // From here each step binds what the next one resolves: clients for services, services for
    // reporters. The lookups sit inside factories, so they happen when an object is built and not
    // during these calls.
    BindClients(container);
    BindServices(container);
    BindDiagnostics(container);
    BindReporters(container);
    container
        .Bind<StoreItemsIntegration::StandInStore, StoreItemsIntegration::IStore,
              StoreItemsIntegration::IPurchaseProcessor>()
        .FromMethod(&CreatePayments)
        .AsCached();
    // The ad-mediation service (its desktop stand-in) and the ads over it.
    Ads::AdsSdkBindings::Install(container);
    // The ads depend only on the ITutorialRunning interface, and this line connects it to the
    // tutorial's progress.
    container.Bind<Ads::ITutorialRunning>().To<TutorialRunning>().AsSingle();
}

}  // namespace ProjectUtils
