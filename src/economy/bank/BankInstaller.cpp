/*
 * Holds the table of bank rows and wires the bank into the container. Conditions gives the whole
 * table, while IconPaths and CreateConditions give its active rows in two forms. InstallBindings
 * registers factories that run when something is resolved, so a binding may depend on one made
 * further down. The three currency balances are bound under one interface and gathered into the
 * bank's Balance, which the Bank takes together with its rows and the server clock.
 */
#include "economy/bank/BankInstaller.h"

#include <utility>

#include "core/money/Balance.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "currencies/stars/StarsBalance.h"
#include "currencies/tickets/TicketsBalance.h"
#include "economy/bank/Balance.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankAnalytics.h"
#include "economy/bank/BankDepositRewardConsumer.h"
#include "economy/bank/BankDepositRewardFormatter.h"
#include "economy/bank/BankDepositTicketsCostComponent.h"
#include "economy/bank/BankDispatcher.h"
#include "economy/bank/BankProcessor.h"
#include "economy/bank/BankStatistics.h"
#include "economy/bank/CurrencyController.h"
#include "economy/bank/SaveHandler.h"
#include "economy/bank/view/BankTemplates.h"
#include "economy/bank/view/BankViewModel.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "rewards/texts/CoinSign.h"
#include "rewards/texts/IRewardFormatter.h"
#include "shell/navigation/IBankMarkersInfo.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedFormat.h"
#include "util/time/IServerTime.h"

namespace ProjectConfig {

using namespace BankSystem;
using namespace std::chrono_literals;

namespace {

// The order matters: a rewarded deposit moves on to later rows, which here pay higher rates, and
// icons are numbered by position. Deleting a row instead of clearing its flag would shift the icon
// numbers of the rows after it. Deposits saved on an inactive row are given back at loading.
constexpr BankInstaller::ConditionsConfig ConditionsTable[] = {
    {"10%", 30min, 0.1, true}, {"20%", 3h, 0.2, true},       {"30%", 12h, 0.3, false},
    {"50%", 24h, 0.5, true},   {"100%", 72h, 1.0, true},     {"200%", 120h, 2.0, true},
    {"500%", 168h, 5.0, true}, {"1000%", 240h, 10.0, false},
};

}  // namespace

std::span<const BankInstaller::ConditionsConfig> BankInstaller::Conditions() {
    return ConditionsTable;
}

std::map<std::string, std::string, std::less<>> BankInstaller::IconPaths() {
    std::map<std::string, std::string, std::less<>> paths;
    int position = 0;
    for (const ConditionsConfig& config : ConditionsTable) {
        // Counted before the flag is checked, so an inactive row uses up a number: "50%" is the
        // third active row but the fourth in the table, and gets "BankIcons/Deposit4".
        ++position;
        if (config.IsActive) {
            paths.emplace(std::string(config.Name),
                          std::string(IconsResourcesPath) + std::to_string(position));
        }
    }
    return paths;
}

std::vector<ConditionsPtr> BankInstaller::CreateConditions() {
    // Made once and shared by the rows, which works because the rules are const.
    const std::vector<std::shared_ptr<const IConditions>> rules{
        std::make_shared<BigNumberConditions>(CurrencyType::Coins),
        std::make_shared<IntegerConditions>(CurrencyType::Stars),
        std::make_shared<IntegerConditions>(CurrencyType::Tickets)};
    std::vector<ConditionsPtr> result;
    for (const ConditionsConfig& config : ConditionsTable) {
        if (config.IsActive) {
            // The namespace is spelled out because inside this class the plain name Conditions
            // means the static method.
            result.push_back(std::make_shared<const BankSystem::Conditions>(
                std::string(config.Name), config.Duration, config.Rate, rules));
        }
    }
    return result;
}

void BankInstaller::InstallBindings(di::Container& container) {
    // The three bindings of IBalance add up rather than replace each other, and ResolveAll
    // collects them below. The coins adapter offers 70% of the coins for deposits, so 700 of 1000.
    container.Bind<IBalance>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<CoinsBalanceAdapter>(context.Resolve<GameCore::Balance>(),
                                                         CoinsAvailableBalancePercents);
        })
        .AsCached();
    container.Bind<IBalance>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<StarsBalanceAdapter>(context.Resolve<MetaIntegration::StarsBalance>());
        })
        .AsCached();
    container.Bind<IBalance>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<TicketsBalanceAdapter>(context.Resolve<Tickets::TicketsBalance>());
        })
        .AsCached();
    // The bank's own Balance over the three adapters, not the GameCore::Balance that the coins
    // adapter wraps; hence the full names.
    container.Bind<BankSystem::Balance>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BankSystem::Balance>(context.ResolveAll<IBalance>());
        })
        .AsSingle();
    // Bound before the handlers it collects, which is fine as long as it is resolved after
    // InstallBindings is through.
    container.Bind<BankDispatcher>().AsSingle();
    // Both contracts lead to one object, so the marker sees the deposits that the processor opens.
    container.Bind<Bank, GameView::IBankMarkersInfo>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<Bank>(CreateConditions(), context.Resolve<BankSystem::Balance>(),
                                          context.Resolve<ProjectUtils::IServerTime>());
        })
        .AsCached();
    container.Bind<BankProcessor>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<BankSystem::SaveHandler>().AsSingle();

    // The screens' cells follow the bank before the analytics hear of it.
    container.Bind<BankView::ItemsList, SaveSystem::IPostSaveHandler, IBankHandler>()
        .To<BankView::ItemsList>()
        .AsCached();
    container.Bind<BankView::TextFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BankView::TextFormatter>(
                context.Resolve<LocalizationUtils::Localization>());
        })
        .AsSingle();
    container.Bind<BankView::IconSpriteAtlas>()
        .FromMethod([] { return std::make_shared<BankView::IconSpriteAtlas>(IconPaths()); })
        .AsSingle();
    container.Bind<BankView::DialogInfoFactory>().AsSingle();

    // These two lines must keep their order. The first handler raises the deposit count and the
    // second compares it with 2 to 5; swapped, the second would read the count before the raise
    // and send each milestone one deposit late.
    container.Bind<IBankHandler>().To<StatisticsBankHandler>().AsSingle();
    container.Bind<IBankHandler>().To<AppsFlyerStatisticsBankHandler>().AsSingle();
    container.Bind<AppsFlyerBankStatisticsSettings>().AsSingle();
    // One instance serves both handlers and the save. With an instance of its own the milestone
    // handler would stay at 0.
    container.Bind<BankStatistics>().AsSingle();

    container.Bind<GameView::IGameLayerNavigator>().To<BankView::BankLayerNavigator>().AsSingle();

    // The limit is the largest signed 32-bit value, and a row holds one deposit at most, so the
    // six active rows cannot reach it. The hints below get the same limit and should change with
    // it.
    container.Bind<CurrencyController>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<CurrencyController>(context.Resolve<Bank>(), MaxOpenedDepositsOfOneType);
        })
        .AsSingle();
    container.Bind<BankView::HintsFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BankView::HintsFormatter>(
                context.Resolve<LocalizationUtils::Localization>(), MaxOpenedDepositsOfOneType);
        })
        .AsSingle();
    container.Bind<RewardSystem::IRewardConsumer>().To<BankDepositRewardConsumer>().AsSingle();
    container.Bind<Ads::ITicketsCostComponent>()
        .FromMethod([] { return std::make_shared<BankDepositTicketsCostComponent>(TicketsForDeposit); })
        .AsSingle();
    // No other link of the reward texts takes a deposit, so its place in the chain is its own.
    container.Bind<RewardSystem::IRewardFormatter>()
        .FromMethod([](di::Container& context) {
            const auto localization = context.Resolve<LocalizationUtils::Localization>();
            // Holds localization by reference, so it must not outlive this method; it is used up
            // in the return below.
            const auto format = [&](std::string key) {
                return LocalizationUtils::LocalizedFormat(localization, std::move(key));
            };
            // The amount formats go in as coins, tickets, stars, while Print writes coins, stars,
            // tickets. They share one type, so swapping two of them would compile and print the
            // wrong sign. No style is passed, so the formatter answers for any.
            return std::make_shared<BankDepositRewardFormatter>(
                context.Resolve<Bank>(), format("GUI/DepositOn"),
                format("<nobr>{0} " + RewardSystem::CoinSign + "</nobr>"), format("<nobr>{0} ⊡</nobr>"),
                format("<nobr>{0} ★</nobr>"));
        })
        .AsSingle();

    ProjectUtils::BindTemplates<BankView::BankTemplates>(container);
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(), BankView::BankTemplates::ButtonPath);
        })
        .AsCached();
}

}  // namespace ProjectConfig
