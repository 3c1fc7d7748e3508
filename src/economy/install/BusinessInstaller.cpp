/*
 * Wires the businesses into the game's container and implements the small adapters between them
 * and the rest of the game: coins, boosters, the save record and the ticket reward.
 * InstallBindings registers how each part is made, and the factories fetch what they need from the
 * container. The handlers bound as IBusinessHandler are joined to one dispatcher, which the
 * manager receives as well. Saving, loading and restarting pass through BusinessSystemDataSaver,
 * which hands the manager a new record for each load or restart.
 */
#include "economy/install/BusinessInstaller.h"
#include "economy/install/OfferTriggerBusinessHandler.h"

#include <utility>

#include "boosters/model/BoosterNames.h"
#include "core/catalogue/BalanceConfigurator.h"
#include "core/catalogue/BalanceLoader.h"
#include "core/payments/IBusinessManager.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/LowBalanceDetector.h"
#include "core/payments/PaymentsCategory.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ISpeedUpInfo.h"
#include "economy/buying/BusinessBuyActivator.h"
#include "economy/buying/BusinessRequirementsResolver.h"
#include "economy/buying/BusinessSpeedUpInfo.h"
#include "economy/buying/RewardedVideoBusinessCollectAllRewardActivator.h"
#include "economy/buying/RewardedVideoBusinessUpgradeRewardActivator.h"
#include "economy/catalogue/BusinessReader.h"
#include "economy/catalogue/BusinessRemoteBalanceValidator.h"
#include "economy/income/BusinessFullIncomeList.h"
#include "economy/layer/BusinessLayerInstaller.h"
#include "economy/managers/BusinessManagerStoreItemSelector.h"
#include "economy/managers/BusinessMegaManagerActivationHandler.h"
#include "economy/managers/ManagersStatisticsBusinessHandler.h"
#include "economy/managers/ManagersStatisticsSaveHandler.h"
#include "economy/managers/MegaManagerPurchaseStateSaveHandler.h"
#include "economy/offline/MegaManagerOfflineIncomeTask.h"
#include "economy/offline/OfflineIncomeConsumer.h"
#include "economy/offline/OfflineIncomeSilentConsumer.h"
#include "economy/offline/OfflineWorkSaveHandler.h"
#include "economy/slots/BigWinBusinessHandler.h"
#include "economy/statistics/AppsFlyerRegionStatisticsBusinessHandler.h"
#include "economy/statistics/AppsFlyerStatisticsBusinessHandler.h"
#include "economy/statistics/BusinessStatisticsSaveHandler.h"
#include "economy/statistics/StatisticsBusinessHandler.h"
#include "engine/Log.h"
#include "frame/Worker.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"
#include "shell/tasks/ITask.h"
#include "store/activation/IActivationHandler.h"
#include "util/bundles/IRemoteBalanceValidator.h"
#include "util/time/IServerTimeHandler.h"

namespace ProjectConfig {

using namespace BusinessSystem;

// Creating this object is what connects the handlers: each one is added to the dispatcher in the
// order of the list.
BusinessInstaller::BusinessHandlersInstaller::BusinessHandlersInstaller(
    const std::shared_ptr<BusinessDispatcher>& dispatcher,
    const std::vector<std::shared_ptr<IBusinessHandler>>& handlers) {
    for (const auto& handler : handlers) {
        dispatcher->AddHandler(handler);
    }
}

// Holds may overlap. Only the end of the last one posts, and only if a change came in meanwhile,
// so ten changes under one hold end in a single post. While another hold is open the first test
// fails and the pending flag stays as it is; the exchange clears it for the next round.
BusinessInstaller::CurrencyController::Hold::~Hold() {
    if (--m_Coins.m_Holds == 0 && std::exchange(m_Coins.m_Pending, false)) {
        m_Coins.m_Updates->Post(ProjectUtils::UpdateScope::Coins);
    }
}

// Follows each change of the coins made here. Under a hold the change is only noted, and the last
// hold to end passes it on.
void BusinessInstaller::CurrencyController::Changed() {
    if (m_Holds > 0) {
        m_Pending = true;
    } else {
        m_Updates->Post();
    }
}

void BusinessInstaller::CurrencyController::Consume(double value) {
    // The balance changes before Changed is called, so that whoever reacts to the post reads the
    // new amount. AddCurrency keeps the same order.
    m_Balance->Spend(ProjectUtils::BigNumber(value));
    Changed();
}

void BusinessInstaller::CurrencyController::AddCurrency(double value) {
    m_Balance->Add(ProjectUtils::BigNumber(value));
    Changed();
}

// m_DayMultiplier, when set, replaces the booster's factor and is not multiplied with it: 2 there
// and 3 from the booster give 2. With neither of them the factor is 1, which leaves the income
// unchanged.
double BusinessInstaller::BusinessBooster::GetBoosterMultiplier() const {
    if (m_DayMultiplier) {
        return *m_DayMultiplier;
    }
    return m_IncomeBooster ? m_IncomeBooster->GetMultiplier(PaymentsSystem::PaymentsCategory::Business) : 1.0;
}

// Without a booster model the answer is no, here and in the unlimited check below.
bool BusinessInstaller::BusinessBooster::HasAutoCollectBooster() const {
    return m_Boosters && m_Boosters->IsActive(GameBoosters::BoosterNames::Business);
}

bool BusinessInstaller::BusinessBooster::HasUnlimitedAutoCollectBooster() const {
    return m_Boosters && m_Boosters->IsUnlimited(GameBoosters::BoosterNames::Business);
}

// Gives the save a record of the moment, or nothing while the manager holds no data.
std::optional<BusinessSystemData> BusinessInstaller::BusinessSystemDataSaver::GetState() const {
    if (!m_Manager->Data()) {
        return std::nullopt;
    }
    // A copy, so that the changes below stay out of the record the manager works with.
    BusinessSystemData record = *m_Manager->Data();
    for (BusinessData& entry : record.BusinessDatas) {
        // The stored field takes the answer of AutoCollecting() at this moment, so the saved entry
        // does not depend on an older value of the field.
        entry.IsAutoCollecting = entry.AutoCollecting();
    }
    return record;
}

// A missing state loads as an empty record, so the manager is given a record in either case. It is
// a new object, apart from the one the caller passed in.
void BusinessInstaller::BusinessSystemDataSaver::SetState(const std::optional<BusinessSystemData>& state) {
    m_Manager->Load(std::make_shared<BusinessSystemData>(state.value_or(BusinessSystemData())));
}

// Starts a new life with an empty record. The exception is a hard-mode restart without bankruptcy:
// there each old entry is replaced by a fresh one that takes over only the key and the mega
// manager.
void BusinessInstaller::BusinessSystemDataSaver::Restart(const SaveSystem::RestartSettings& settings) {
    auto record = std::make_shared<BusinessSystemData>();
    if (settings.HardMode && !settings.Bankrupt && m_Manager->Data()) {
        // The old entries must be read before Load below, which gives the manager the new record.
        for (const BusinessData& old : m_Manager->Data()->BusinessDatas) {
            BusinessData entry = BusinessData::Fresh(old.Key);
            entry.HasMegaManager = old.HasMegaManager;
            record->BusinessDatas.push_back(std::move(entry));
        }
    }
    m_Manager->Load(std::move(record));
}

// The key is ignored, as the reward does not depend on which business was bought. Tickets are
// optional, but the update is posted with or without them.
void BusinessInstaller::BusinessTicketsHandler::OnBusinessBought(const std::string&) {
    if (m_Tickets) {
        m_Tickets->Add(m_Booster->GetTicketsReward());
    }
    m_Updates->Post();
}

// Builds the balance from the rows that read. A bad row costs only itself and a warning; with no
// table at all the list stays empty and the same warning is logged.
std::shared_ptr<Balance> BusinessInstaller::CreateBalance(di::Container& context) {
    std::vector<BusinessConfig> configs;
    const auto table =
        context.Resolve<ProjectUtils::BalanceLoader>()->LoadCSV(ProjectUtils::BalanceConfigurator::Business);
    if (!BusinessReader(table).Read(configs)) {
        engine::Log::Warning("The table Business has rows that cannot be read; they are left out");
    }
    return std::make_shared<Balance>(std::move(configs));
}

// Some interfaces, such as IBusinessHandler and ISaveHandler, are bound several times. These
// bindings add up and do not replace each other: BusinessHandlersInstaller takes its handlers as a
// list.
void BusinessInstaller::InstallBindings(di::Container& container) {
    container.Bind<BusinessDispatcher>().AsSingle();
    // NonLazy, because nothing here asks for this object. It has to be created all the same, or
    // the handlers would not be added to the dispatcher.
    container.Bind<BusinessHandlersInstaller>().AsSingle().NonLazy();

    // One object under both types: the manager spends through the interface, and whoever asks for
    // the class gets the same coins and the same count of holds.
    container.Bind<CurrencyController, ICurrencyController>().To<CurrencyController>().AsSingle();
    container.Bind<ServerCooldown::IServerTime>().To<ServerTimeAdapter>().AsSingle();
    container.Bind<BusinessBooster, IBusinessBooster>().To<BusinessBooster>().AsSingle();

    container.Bind<BusinessManager, PaymentsSystem::IBusinessManager>()
        .FromMethod([](di::Container& context) {
            // Only the worker is asked for with TryResolve, so the manager can be built where none
            // is bound.
            return std::make_shared<BusinessManager>(BusinessManagerInfo{
                context.Resolve<ServerCooldown::IServerTime>(), context.Resolve<IBusinessBooster>(),
                context.Resolve<ICurrencyController>(), context.Resolve<BusinessDispatcher>(),
                context.Resolve<Balance>(), context.TryResolve<ProjectUtils::Worker>()});
        })
        .AsSingle();
    container.Bind<GameCore::GameLoop::IComponent>().To<BusinessGameComponent>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<BusinessSystemDataSaver>().AsSingle();

    container.Bind<IBusinessHandler>().To<StatisticsBusinessHandler>().AsSingle();

    container.Bind<MegaManagerPurchaseSettings>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<MegaManagerPurchaseStateSaveHandler>().AsSingle();
    // The first of the store's activation handlers: the store hands it every granted item.
    container.Bind<BusinessMegaManagerActivationHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BusinessMegaManagerActivationHandler>(
                context.Resolve<BusinessManagerStoreItemSelector>(),
                context.Resolve<MegaManagerPurchaseSettings>(), context.Resolve<BusinessManager>());
        })
        .AsSingle();
    // FromResolve leads back to the handler bound just above, so the store and those who ask for
    // the class itself get one object.
    container.Bind<StoreItemsActivation::IActivationHandler>()
        .To<BusinessMegaManagerActivationHandler>()
        .FromResolve();

    container.Bind<OfflineWork>().AsSingle();
    // One object stands under both interfaces, so the save side and the session side work on the
    // same state.
    container.Bind<SaveSystem::ISaveHandler, ProjectUtils::ISessionHandler>()
        .To<OfflineWorkSaveHandler>()
        .AsSingle();
    container.Bind<OfflineIncomeCounter>()
        .FromMethod([] {
            using namespace std::chrono;
            return std::make_shared<OfflineIncomeCounter>(duration_cast<platform::TimeSpan>(hours(24)),
                                                          duration_cast<platform::TimeSpan>(seconds(30)),
                                                          0.1);
        })
        .AsSingle();
    container.Bind<OfflineIncomeNotifyPolicy>()
        .FromMethod([] {
            return std::make_shared<OfflineIncomeNotifyPolicy>(
                std::chrono::duration_cast<platform::TimeSpan>(std::chrono::minutes(3)));
        })
        .AsSingle();
    container.Bind<GameTasks::ITask>().To<MegaManagerOfflineIncomeTask>().AsSingle();
    container.Bind<ProjectUtils::ISessionHandler, TimeUtils::IServerTimeHandler>()
        .To<OfflineIncomeSilentConsumer>()
        .AsSingle();
    container.Bind<OfflineIncomeConsumer>().AsSingle();

    container.Bind<BusinessManagerStoreItemSelector>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BusinessManagerStoreItemSelector>(
                BusinessManagerStoreItemSelector::DefaultItems(), context.Resolve<BusinessManager>());
        })
        .AsSingle();

    // The runs do not follow the calendar: the businesses stay out of the monthly settlement.
    container.Bind<PaymentsSystem::IPaymentsList>()
        .FromMethod([](di::Container& context) {
            // This list accepts each completed business, run by hand or not. Binding the automatic
            // or the manual list beside it would count the same business twice.
            return std::make_shared<BusinessFullIncomeList>(context.Resolve<BusinessManager>());
        })
        .AsSingle();

    container.Bind<IBusinessHandler>().To<AppsFlyerStatisticsBusinessHandler>().AsSingle();
    container.Bind<IBusinessHandler>().To<BusinessTicketsHandler>().AsSingle();

    container.Bind<ManagersStatistics>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<ManagersStatisticsSaveHandler>().AsSingle();
    container.Bind<IBusinessHandler>().To<ManagersStatisticsBusinessHandler>().AsSingle();

    // Two activators share this interface. Each names its own place through Locations, which keeps
    // the upgrade video apart from the collect-all one.
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoBusinessUpgradeRewardActivator>()
        .AsSingle();
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoBusinessCollectAllRewardActivator>()
        .AsSingle();

    container.Bind<Ads::ISpeedUpInfo>().To<BusinessSpeedUpInfo>().AsSingle();

    container.Bind<AppsFlyerBusinessStatistics>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<BusinessStatisticsSaveHandler>().AsSingle();
    container.Bind<IBusinessHandler>().To<AppsFlyerRegionStatisticsBusinessHandler>().AsSingle();
    // The slots' big-win pot, fed by what the businesses cost.
    container.Bind<IBusinessHandler>().To<BigWinBusinessHandler>().AsSingle();
    // The offers stand below the businesses: these carry the events between them.
    container.Bind<IBusinessHandler>().To<OfferTriggerBusinessHandler>().AsSingle();
    container.Bind<OffersSystem::IAutoCollectBoughtHandler>().To<OfferAutoCollectBoughtHandler>().AsSingle();
    container.Bind<BusinessRegionStatisticsSettings>().AsSingle();

    container.Bind<BusinessRequirementsResolver>().AsSingle();
    container.Bind<BusinessBuyActivator>().AsSingle();
    // The layer adds its own bindings to this same container.
    BusinessSystem::UI::BusinessLayerInstaller::InstallBindings(container);

    // The manager's factory above already asks for Balance. That works because a factory runs when
    // its type is resolved and not while the bindings are being made, so the order of the two does
    // not matter.
    container.Bind<Balance>().FromMethod(&CreateBalance).AsSingle();

    container.Bind<RemoteResourcesSystem::IRemoteBalanceValidator>()
        .FromMethod([] {
            // The same constant that CreateBalance loads by, so the check of a download and the
            // loading speak of one table.
            return std::make_shared<BusinessRemoteBalanceValidator>(
                std::string(ProjectUtils::BalanceConfigurator::Business));
        })
        .AsSingle();
}

}  // namespace ProjectConfig
