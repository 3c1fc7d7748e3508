/*
 * Wires the money machine into the container: its state objects, its record, its videos and ticket
 * prices, the refill's speed-up, and the screen with its button. The state objects are single, so
 * taps, videos and the save handler all work on the same machine. The factories run when something
 * is resolved, not during the install, so a binding may name another one that is made further down
 * or added by a later installer.
 */
#include "meta/vizorado/VizoradoConfigurator.h"

#include "core/catalogue/JobLibrary.h"
#include "core/payments/PaymentsList.h"
#include "core/speedup/ads/DefaultInstantSpeedUpRewardActivator.h"
#include "core/speedup/ads/DefaultInstantSpeedUpTicketsCostComponent.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/SpeedUpTable.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "meta/vizorado/IVizoradoUpgradeChecker.h"
#include "meta/vizorado/RewardedVideoVizoradoIncomeX2RewardActivator.h"
#include "meta/vizorado/RewardedVideoVizoradoUpgradeRewardActivator.h"
#include "meta/vizorado/RewardedVideoVizoradoUpgradeTicketsCostComponent.h"
#include "meta/vizorado/SaveHandler.h"
#include "meta/vizorado/Vizorado.h"
#include "meta/vizorado/VizoradoEnergy.h"
#include "meta/vizorado/VizoradoIncomeCalculator.h"
#include "meta/vizorado/VizoradoSpeedUpInfo.h"
#include "meta/vizorado/VizoradoUpgradeCheckerStub.h"
#include "meta/vizorado/VizoradoValues.h"
#include "meta/vizorado/screen/VizoradoTemplates.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"

namespace ProjectConfig {

using namespace Vizorado;

// A fresh machine pays 0.5 coins a tap, and an upgrade adds at least 0.25, even with no job and no
// business.
const ProjectUtils::BigNumber VizoradoConfigurator::DefaultIncomePerClick{0.5};
const ProjectUtils::BigNumber VizoradoConfigurator::MinIncomeGrowth{0.25};

void VizoradoConfigurator::InstallBindings(di::Container& container) {
    container.Bind<IVizoradoUpgradeChecker>().To<VizoradoUpgradeCheckerStub>().AsSingle();
    container.Bind<Upgrader>().AsSingle();
    container.Bind<VizoradoIncomeCalculator>().AsSingle();
    container.Bind<VizoradoBalanceIncreaser>().AsSingle();
    container.Bind<VizoradoValues>()
        .FromMethod([](di::Container& context) {
            // Built by hand, since the plain constants among its arguments are no bindings. The
            // dispatcher is asked for with TryResolve because it may be absent.
            return std::make_shared<VizoradoValues>(Cooldown, platform::TimeSpan::zero(),
                                                    AutoClicksCountPerSecond,
                                                    context.Resolve<UpgradeValuesCounter>(),
                                                    context.TryResolve<ProjectUtils::UpdateDispatcher>());
        })
        .AsSingle();
    // Written in full because the using directive above makes the bare name ambiguous between the
    // namespace and the class inside it.
    container.Bind<::Vizorado::Vizorado>().AsSingle();
    container.Bind<Multiplier>().AsSingle();
    container.Bind<VizoradoCooldownTimer>().AsSingle();
    container.Bind<VizoradoEnergy>()
        .FromMethod([] { return std::make_shared<VizoradoEnergy>(MaxEnergy); })
        .AsSingle();
    // The handler loads into the energy, timer, calculator, upgrader and values that taps and
    // videos read. Those must stay single: a second copy would play on without the loaded state.
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<Ads::ITicketsCostComponent>()
        .To<RewardedVideoVizoradoUpgradeTicketsCostComponent>()
        .AsSingle();
    // Several activators share this interface and are told apart by their locations, so no two of
    // them may name the same one. The ticket prices follow the same rule.
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoVizoradoIncomeX2RewardActivator>()
        .AsSingle();
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoVizoradoUpgradeRewardActivator>()
        .AsSingle();
    // The refill's speed-up: the shared instant speed-up over the machine's countdown.
    container.Bind<VizoradoSpeedUpInfo>().AsSingle();
    // Hands out the instance bound just above instead of making a second one.
    container.Bind<Ads::ISpeedUpInfo>().To<VizoradoSpeedUpInfo>().FromResolve();
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<Ads::IRewardedVideoRewardActivator> {
            // The declared return type turns the concrete pointer into the interface pointer that
            // the binding is for.
            return std::make_shared<Ads::DefaultInstantSpeedUpRewardActivator>(
                context.Resolve<Ads::SpeedUpTable>(), context.Resolve<VizoradoSpeedUpInfo>());
        })
        .AsSingle();
    container.Bind<Ads::ITicketsCostComponent>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<Ads::ITicketsCostComponent> {
            return std::make_shared<Ads::DefaultInstantSpeedUpTicketsCostComponent>(
                context.Resolve<Ads::SpeedUpTable>(), context.Resolve<VizoradoSpeedUpInfo>());
        })
        .AsSingle();
    container.Bind<UpgradeValuesCounter>()
        .FromMethod([](di::Container& context) {
            // The growth is the sum of both shares, held to at least MinIncomeGrowth. A job income
            // of 30000 gives 10 and a last business of 100 a day gives 5, together 15; a job
            // income of 300 alone gives 0.1 and is raised to 0.25.
            return std::make_shared<UpgradeValuesCounter>(
                std::vector<std::shared_ptr<const IUpgradeValuesCounterComponent>>{
                    std::make_shared<JobIncomeUpgradeValuesCounterComponent>(
                        context.Resolve<PaymentsSystem::PaymentsList>(), JobIncomeMultiplier),
                    std::make_shared<LastBusinessIncomeUpgradeValuesCounterComponent>(
                        context.TryResolve<PaymentsSystem::IBusinessManager>(),
                        LastBusinessIncomeMultiplier)},
                DefaultIncomePerClick, MinIncomeGrowth);
        })
        .AsSingle();
    // The machine's screen and its button on the main view; the tutorial guards the button.
    ProjectUtils::BindTemplates<VizoradoView::VizoradoTemplates>(container);
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameView::MainViewButtonClient>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(),
                VizoradoView::VizoradoTemplates::ButtonPath);
        })
        .AsCached();
}

}  // namespace ProjectConfig
