/*
 * Registers the parts of the special and daily bonuses in a dependency container. Objects that
 * need constants or a condition are made in FromMethod lambdas, which fetch their other parts from
 * the container by type when they run. Several bindings go under shared interfaces, so code
 * elsewhere can reach them without knowing the bonus classes.
 */
#include "rewards/bonuses/special/SpecialBonusInstaller.h"

#include <string>

#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/bonuses/BonusesTemplates.h"
#include "rewards/bonuses/buttons/BonusButtonsClient.h"
#include "rewards/bonuses/special/AppsFlyerSpecialBonusStatisticsSettings.h"
#include "rewards/bonuses/special/AppsFlyerStatisticsBankHandler.h"
#include "rewards/bonuses/special/CompoundRewardCounter.h"
#include "rewards/bonuses/special/DailyBonus.h"
#include "rewards/bonuses/special/DailyBonusTextFormatter.h"
#include "rewards/bonuses/special/ISpacePortQuery.h"
#include "rewards/bonuses/special/SaveHandler.h"
#include "rewards/bonuses/special/SpecialBonus.h"
#include "rewards/bonuses/special/SpecialBonusActivator.h"
#include "rewards/bonuses/special/SpecialBonusRewardFormatter.h"
#include "rewards/bonuses/special/SpecialBonusTextFormatter.h"
#include "rewards/bonuses/special/SpecialBonusUserAction.h"
#include "rewards/bonuses/special/StatisticsActivationHandler.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/texts/IRewardFormatter.h"

namespace SpecialBonusSystem {

void SpecialBonusInstaller::InstallBindings(di::Container& container) {
    // One timer class is bound under two types, so a request for ProjectUtils::ServerTimer and a
    // request for SpecialBonusTimer are both answered by SpecialBonusTimer.
    container.Bind<SpecialBonusTimer, ProjectUtils::ServerTimer>().To<SpecialBonusTimer>().AsCached();
    container.Bind<SpecialBonus>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SpecialBonus>(context.Resolve<SpecialBonusTimer>());
        })
        .AsSingle();
    // Differs from the daily formatter below in its bonus and timer pattern; both take the same
    // CollectKey, so a change to that key reaches both bonuses.
    container.Bind<SpecialBonusTextFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SpecialBonusTextFormatter>(
                context.Resolve<SpecialBonus>(), context.Resolve<LocalizationUtils::Localization>(),
                SpecialBonusTimerPattern, CollectKey);
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<TimeUtils::IServerTimeHandler>().To<SpecialBonusStarter>().AsSingle();
    container.Bind<SpecialBonusUserAction>().AsSingle();
    container.Bind<SpecialBonusActivator>().AsSingle();
    container.Bind<IRewardCounter>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IRewardCounter> {
            // The query is optional: with none bound the pointer is null and the condition below
            // is false, just as for a space port that is not built.
            const std::shared_ptr<ISpacePortQuery> spacePort = context.TryResolve<ISpacePortQuery>();
            // The condition captures the query, not its answer, so IsSpacePortBuilt is asked
            // whenever the counter runs the lambda. Reading it once here would freeze the answer
            // at the moment the counter was made.
            return std::make_shared<CompoundRewardCounter>(
                std::make_shared<RewardSystem::TicketsReward>(BaseTickets),
                [spacePort] { return spacePort && spacePort->IsSpacePortBuilt(); },
                std::make_shared<RewardSystem::StarsReward>(AdditionalStars, AdditionalStarsAction));
        })
        .AsSingle();
    container.Bind<SpecialBonusUserActionSettings>()
        .FromMethod([] { return std::make_shared<SpecialBonusUserActionSettings>(UserActionSettings()); })
        .AsSingle();
    // Both handlers share one interface, and SpecialBonusActivator takes a vector of that
    // interface, so a further reaction to collecting is added as another binding here without
    // changing the activator.
    container.Bind<IActivationHandler>().To<StatisticsActivationHandler>().AsSingle();
    container.Bind<IActivationHandler>().To<AppsFlyerStatisticsBankHandler>().AsSingle();
    container.Bind<DailyBonus>().AsSingle();
    container.Bind<DailyBonusTextFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<DailyBonusTextFormatter>(
                context.Resolve<DailyBonus>(), context.Resolve<LocalizationUtils::Localization>(),
                DailyBonusTimerPattern, CollectKey);
        })
        .AsSingle();
    container.Bind<DailyBonusUserAction>().AsSingle();
    container.Bind<AppsFlyerSpecialBonusStatisticsSettings>().AsSingle();
    container.Bind<RewardSystem::IRewardFormatter>()
        .FromMethod([] { return std::make_shared<SpecialBonusRewardFormatter>(OnlyValueStyle); })
        .AsSingle();
    container.Bind<GameView::ISceneOverlayClient>().To<BonusButtonsClient>().AsSingle();
    ProjectUtils::BindTemplates<BonusesTemplates>(container);
}

}  // namespace SpecialBonusSystem
