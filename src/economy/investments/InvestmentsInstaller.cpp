/*
 * Builds the catalogue from the built-in table and binds what works on it. An item reward reaches
 * the consumer bound here, the levels it adds are held in one InvestmentsCollection, and the
 * classes bound under IInvestmentsHandler carry a gained level on to analytics, payments, welfare
 * and timers. The controllers among them are post-save handlers as well, because a load or a new
 * life changes levels too. Resources and Localization must be bound by someone else before the
 * factories here run, since they resolve both.
 */
#include "economy/investments/InvestmentsInstaller.h"

#include <string>
#include <vector>

#include "core/catalogue/BalanceConfigurator.h"
#include "core/payments/IPaymentsList.h"
#include "core/queries/IInvestmentsLibrary.h"
#include "core/scheduler/IGameTimerHandler.h"
#include "core/welfare/IWelfareDynamic.h"
#include "economy/investments/InvestmentRewards.h"
#include "economy/investments/InvestmentsActivator.h"
#include "economy/investments/InvestmentsCollection.h"
#include "economy/investments/InvestmentsEffects.h"
#include "economy/investments/InvestmentsInfoReader.h"
#include "economy/investments/InvestmentsRemoteBalanceValidator.h"
#include "economy/investments/InvestmentsReporting.h"
#include "economy/investments/InvestmentsRewardFormatter.h"
#include "economy/investments/InvestmentsStateSaveHandler.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/resolvers/IStateResolver.h"
#include "rewards/texts/IRewardFormatter.h"
#include "rewards/texts/Style.h"
#include "store/view/StoreItemViews.h"
#include "util/bundles/IRemoteBalanceValidator.h"
#include "util/localization/Localization.h"

namespace ProjectConfig {

using namespace InvestmentsSystem;
using ProjectUtils::BalanceConfigurator;

// Gives an empty library, not null, when the table's text is missing, so callers can look names up
// without checking the pointer.
std::shared_ptr<InvestmentsLibrary> InvestmentsInstaller::CreateLibrary(const engine::Resources& resources) {
    std::vector<InvestmentInfoPtr> investments;
    // Built-in text passes over any override added to the resources, so the catalogue stays the
    // same whatever a download brings.
    if (auto text =
            resources.LoadBuiltInText(BalanceConfigurator::GetPath(BalanceConfigurator::Investments))) {
        const auto table = std::make_shared<const ProjectUtils::CSVTable>(
            std::move(*text), BalanceConfigurator::ColumnDelimiter);
        // Read returns false yet still fills the list with the rows that were good, so one bad row
        // costs a warning and not the whole catalogue.
        if (!InvestmentsInfoReader(table).Read(investments)) {
            engine::Log::Warning("The table Investments has rows that cannot be read; they are left out");
        }
    }
    return std::make_shared<InvestmentsLibrary>(std::move(investments));
}

namespace {

// The store's cells show how far an investment has grown.
class StoreInvestmentLevels final : public StoreView::IInvestmentLevels {
public:
    using Inject = di::Deps<InvestmentsCollection>;
    explicit StoreInvestmentLevels(std::shared_ptr<const InvestmentsCollection> investments)
        : m_Investments(std::move(investments)) {}
    // Asks the collection anew on each call, so a cell drawn after a grant shows the new level; a
    // name that was never granted gives 0.
    std::uint32_t GetLevel(std::string_view name) const override { return m_Investments->GetLevel(name); }

private:
    std::shared_ptr<const InvestmentsCollection> m_Investments;
};

}  // namespace

void InvestmentsInstaller::InstallBindings(di::Container& container) {
    container.Bind<InvestmentsCollection>().AsSingle();
    container.Bind<StoreView::IInvestmentLevels>().To<StoreInvestmentLevels>().AsSingle();
    container.Bind<InvestmentsActivator>().AsSingle();
    container.Bind<InvestmentsDispatcher>().AsSingle();
    // Both reporters share the interface with the three controllers further down, so reporting
    // needs no call of its own in the reward consumer's bindings.
    container.Bind<IInvestmentsHandler>().To<StatisticsReportingInvestmentsHandler>().AsSingle();
    container.Bind<IInvestmentsHandler>().To<AppsFlyerReportingInvestmentsHandler>().AsSingle();
    container.Bind<RewardSystem::IRewardConsumer>().To<InvestmentRewardConsumer>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<InvestmentsStateSaveHandler>().AsSingle();
    // The inner lambda keeps string views and runs only when the container builds the formatter,
    // so pass constants here: a view into a temporary string would dangle by then.
    const auto formatter = [](std::string_view location, std::string_view style) {
        return [location, style](di::Container& context) {
            return std::make_shared<InvestmentsRewardFormatterAdapter>(
                context.Resolve<InvestmentsLibrary>(),
                InvestmentsRewardFormatter(context.Resolve<LocalizationUtils::Localization>(),
                                           std::string(location)),
                std::string(style));
        };
    };
    // The location picks the text keys and the style picks the formatter. The two bindings differ
    // in style, so a reward asked for in one place is never accepted by the formatter of the
    // other.
    container.Bind<RewardSystem::IRewardFormatter>()
        .FromMethod(formatter(InStoreLocation, RewardSystem::Style::InvestmentInStore))
        .AsCached();
    container.Bind<RewardSystem::IRewardFormatter>()
        .FromMethod(formatter(InCoreLocation, RewardSystem::Style::InvestmentInCore))
        .AsCached();
    // Both branches are still compiled, as this is no template. With the flag on, a further
    // consumable level stays useful; the single rule calls an investment useless once it is held.
    if constexpr (UseUpgradableInvestments) {
        container.Bind<RewardSystem::IStateResolver>().To<UpgradableInvestmentStateResolver>().AsSingle();
    } else {
        container.Bind<RewardSystem::IStateResolver>().To<SingleInvestmentStateResolver>().AsSingle();
    }
    // One binding under both types, so that code asking for the interface and code asking for the
    // class read the same rows.
    container.Bind<InvestmentsLibrary, IInvestmentsLibrary>()
        .FromMethod(
            [](di::Container& context) { return CreateLibrary(*context.Resolve<engine::Resources>()); })
        .AsCached();
    container.Bind<RemoteResourcesSystem::IRemoteBalanceValidator>()
        .FromMethod([] {
            // The validator returns its file name by reference to a std::string, hence it gets a
            // string of its own.
            return std::make_shared<InvestmentsRemoteBalanceValidator>(
                std::string(BalanceConfigurator::Investments));
        })
        .AsCached();

    container.Bind<InvestmentsPaymentsBuilder>().AsSingle();
    container.Bind<PaymentsSystem::IPaymentsList>().To<InvestmentsPaymentsList>().AsSingle();
    // Bound once under two interfaces: the same controller hears of gained levels and of loads and
    // restarts, after which it has to bring the payments in line with the collection.
    container.Bind<IInvestmentsHandler, SaveSystem::IPostSaveHandler>()
        .To<InvestmentsPaymentsController>()
        .AsCached();
    container.Bind<InvestmentsWelfare>().AsSingle();
    // One dynamic for each welfare type; a reader adds up those whose Type matches.
    container.Bind<GameCore::IWelfareDynamic>().To<HealthInvestmentsWelfareDynamic>().AsSingle();
    container.Bind<GameCore::IWelfareDynamic>().To<HappinessInvestmentsWelfareDynamic>().AsSingle();
    container.Bind<IInvestmentsHandler, SaveSystem::IPostSaveHandler>()
        .To<InvestmentsWelfareController>()
        .AsCached();
    container.Bind<GameCore::IGameTimerHandler>().To<InvestmentsGameTimerHandler>().AsSingle();
    container.Bind<InvestmentsRewardCounter>().AsSingle();
    container.Bind<InvestmentsTimersScheduler>().AsSingle();
    // Timers are attached again after a load, which is why this one also listens after saves.
    container.Bind<IInvestmentsHandler, SaveSystem::IPostSaveHandler>()
        .To<InvestmentsTimersSchedulerController>()
        .AsCached();
}

}  // namespace ProjectConfig
