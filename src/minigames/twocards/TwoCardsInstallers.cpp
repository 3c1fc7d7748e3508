/*
 * Binds the processors, card data, reward services and shuffling generator that the two-cards
 * games are injected with. The first installer binds what the games share as well as the stars
 * game's own parts, while the tickets and coins installers add just their own. Each game's
 * initializer gets its IRewardProcessor and CardsData through bindings limited to that initializer
 * type, so one interface resolves differently per game. RewardProvider depends on the
 * CoinsRewardCalculator bound by the coins installer, so a container that resolves the provider
 * needs that binding too.
 */
#include "minigames/twocards/TwoCardsInstallers.h"

#include "core/money/Balance.h"
#include "core/payments/PaymentsCategory.h"
#include "core/payments/PaymentsList.h"
#include "di/Container.h"
#include "frame/objects/TemplateSource.h"
#include "minigames/twocards/CardsEventsDispatcher.h"
#include "minigames/twocards/TwoCardsRewards.h"
#include "minigames/twocards/TwoCardsScreen.h"
#include "minigames/twocards/TwoCardsTemplates.h"
#include "platform/DeviceInfo.h"
#include "util/random/Random.h"

namespace ProjectConfig {

using namespace MiniGames::Cards;
using namespace MiniGames::Cards::UI;
using namespace TwoCardIntegration;

void TwoCardIntegrationInstaller::InstallBindings(di::Container& container) {
    container.Bind<IRewardProcessor>()
        .To<RewardStarsProcessor>()
        .AsSingle()
        .WhenInjectedInto<TwoCardStarsInitializer>();
    container.Bind<CardsEventsDispatcher>().AsSingle().OnInstantiated(
        [](di::Container& context, CardsEventsDispatcher& dispatcher) {
            // The handlers are collected when the dispatcher is created, not when it is bound, so
            // StatisticsReporter can be bound below it.
            for (auto& handler : context.ResolveAll<ICardsEventsHandler>()) {
                dispatcher.AddHandler(std::move(handler));
            }
        });
    container.Bind<ICardsEventsHandler>().To<StatisticsReporter>().AsSingle();
    container.Bind<StarsCardsData>().AsSingle();
    // FromResolve hands over the StarsCardsData bound just above, so the interface and the
    // concrete type share one object instead of each getting its own.
    container.Bind<CardsData>()
        .To<StarsCardsData>()
        .FromResolve()
        .WhenInjectedInto<TwoCardStarsInitializer>();
    container.Bind<RewardBooster>().AsSingle();
    container.Bind<IRewardProvider>().To<RewardProvider>().AsSingle();
    // One generator shuffles every two-cards pack.
    container.Bind<ProjectUtils::IRandom>()
        .FromMethod([] { return std::make_shared<ProjectUtils::Random>(platform::SystemRandomSource()()); })
        .AsCached()
        .WhenInjectedInto<TwoCardCoinsInitializer, TwoCardTicketsInitializer, TwoCardStarsInitializer,
                          TwoCardCarInitializer>();
    ProjectUtils::BindTemplates<TwoCardsTemplates>(container);
}

void TwoCardTicketsIntegrationInstaller::InstallBindings(di::Container& container) {
    container.Bind<IRewardProcessor>()
        .To<RewardTicketsProcessor>()
        .AsSingle()
        .WhenInjectedInto<TwoCardTicketsInitializer>();
    container.Bind<TicketsCardsData>().AsSingle();
    container.Bind<CardsData>()
        .To<TicketsCardsData>()
        .FromResolve()
        .WhenInjectedInto<TwoCardTicketsInitializer>();
}

std::shared_ptr<DailyBonusView::CoinsRewardIconSpriteAtlas> TwoCardCoinsIntegrationInstaller::GetAtlas() {
    return DailyBonusView::CoinsRewardIconSpriteAtlas::CreateDefault();
}

void TwoCardCoinsIntegrationInstaller::InstallBindings(di::Container& container) {
    container.Bind<IRewardProcessor>()
        .To<RewardCoinsProcessor>()
        .AsSingle()
        .WhenInjectedInto<TwoCardCoinsInitializer>();
    container.Bind<CoinsRewardCalculator>()
        .FromMethod([](di::Container& context) {
            // The weak pointer keeps the calculator from holding the payments list alive.
            std::weak_ptr<PaymentsSystem::PaymentsList> payments =
                context.Resolve<PaymentsSystem::PaymentsList>();
            return std::make_shared<CoinsRewardCalculator>(
                [payments] {
                    // Income is read again at each calculation; once the list is gone it counts as
                    // 0 and the reward falls to MinReward.
                    const auto list = payments.lock();
                    return list ? list->GetMonthlyIncome(PaymentsSystem::PaymentsCategory::Job, false)
                                : ProjectUtils::BigNumber(0);
                },
                ProjectUtils::BigNumber(MinReward), Multiplier);
        })
        .AsSingle();
    container.Bind<DailyBonusView::CoinsRewardIconSpriteAtlas>().FromMethod(&GetAtlas).AsSingle();
    container.Bind<CoinsCardsData>().AsSingle();
    container.Bind<CardsData>()
        .To<CoinsCardsData>()
        .FromResolve()
        .WhenInjectedInto<TwoCardCoinsInitializer>();
}

}  // namespace ProjectConfig
