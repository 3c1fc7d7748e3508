/*
 * Wires the timed bonus into the container, from its timer and reward to its save, clock and
 * report handlers, along with the button models of the daily one. The activation handlers share
 * one interface and reach the activator as a list. Objects that need fixed strings or numbers are
 * built in lambdas from the constants in the header.
 */
#include "rewards/bonuses/timed/TimedBonusInstaller.h"

#include <string>

#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/bonuses/BonusesTemplates.h"
#include "rewards/bonuses/buttons/BonusButtonsClient.h"
#include "rewards/bonuses/timed/AppsFlyerStatisticsBankHandler.h"
#include "rewards/bonuses/timed/AppsFlyerTimedBonusStatisticsSettings.h"
#include "rewards/bonuses/timed/CompoundRewardCounter.h"
#include "rewards/bonuses/timed/DailyBonus.h"
#include "rewards/bonuses/timed/DailyBonusTextFormatter.h"
#include "rewards/bonuses/timed/ISpacePortQuery.h"
#include "rewards/bonuses/timed/SaveHandler.h"
#include "rewards/bonuses/timed/StatisticsActivationHandler.h"
#include "rewards/bonuses/timed/TimedBonus.h"
#include "rewards/bonuses/timed/TimedBonusActivator.h"
#include "rewards/bonuses/timed/TimedBonusRewardFormatter.h"
#include "rewards/bonuses/timed/TimedBonusTextFormatter.h"
#include "rewards/bonuses/timed/TimedBonusUserAction.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/texts/IRewardFormatter.h"

namespace TimedBonusSystem {

void TimedBonusInstaller::InstallBindings(di::Container& container) {
    // One cached instance answers to both types. SaveHandler asks for ServerTimer, while the bonus
    // and the starter ask for TimedBonusTimer; with two instances a start resumed from the save
    // would not reach the bonus.
    container.Bind<TimedBonusTimer, ProjectUtils::ServerTimer>().To<TimedBonusTimer>().AsCached();
    // TimedBonus declares no Inject list, so its timer is handed over here, by the specific type.
    container.Bind<TimedBonus>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<TimedBonus>(context.Resolve<TimedBonusTimer>());
        })
        .AsSingle();
    // The formatter reads GetTimer() in its constructor, so the bonus and its timer are created
    // along with it.
    container.Bind<TimedBonusTextFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<TimedBonusTextFormatter>(
                context.Resolve<TimedBonus>(), context.Resolve<LocalizationUtils::Localization>(),
                TimedBonusTimerPattern, CollectKey);
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<TimeUtils::IServerTimeHandler>().To<TimedBonusStarter>().AsSingle();
    container.Bind<TimedBonusUserAction>().AsSingle();
    container.Bind<TimedBonusActivator>().AsSingle();
    container.Bind<IRewardCounter>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IRewardCounter> {
            // Looked up once, when the counter is built, so the query must be bound by then. The
            // lambda still asks it at each GetReward(), so a spaceport built later counts from the
            // next collection.
            const std::shared_ptr<ISpacePortQuery> spacePort = context.TryResolve<ISpacePortQuery>();
            // Gives 5 tickets alone, or a bundle of 5 tickets and 1 star once the spaceport
            // stands.
            return std::make_shared<CompoundRewardCounter>(
                std::make_shared<RewardSystem::TicketsReward>(BaseTickets),
                [spacePort] { return spacePort && spacePort->IsSpacePortBuilt(); },
                std::make_shared<RewardSystem::StarsReward>(AdditionalStars, AdditionalStarsAction));
        })
        .AsSingle();
    container.Bind<TimedBonusUserActionSettings>()
        .FromMethod([] { return std::make_shared<TimedBonusUserActionSettings>(UserActionSettings()); })
        .AsSingle();
    // The two bindings add up instead of replacing each other, so both handlers hear of a
    // collection.
    container.Bind<IActivationHandler>().To<StatisticsActivationHandler>().AsSingle();
    container.Bind<IActivationHandler>().To<AppsFlyerStatisticsBankHandler>().AsSingle();
    // Draws on ::DailyBonus::Progress, which this installer does not bind.
    container.Bind<DailyBonus>().AsSingle();
    container.Bind<DailyBonusTextFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<DailyBonusTextFormatter>(
                context.Resolve<DailyBonus>(), context.Resolve<LocalizationUtils::Localization>(),
                DailyBonusTimerPattern, CollectKey);
        })
        .AsSingle();
    container.Bind<DailyBonusUserAction>().AsSingle();
    // The default range, Start 2 and Count 4, makes collections 2 to 5 the milestones.
    container.Bind<AppsFlyerTimedBonusStatisticsSettings>().AsSingle();
    // Answers to its own style alone, so printing in other styles is unaffected.
    container.Bind<RewardSystem::IRewardFormatter>()
        .FromMethod([] { return std::make_shared<TimedBonusRewardFormatter>(OnlyValueStyle); })
        .AsSingle();
    container.Bind<GameView::ISceneOverlayClient>().To<BonusButtonsClient>().AsSingle();
    ProjectUtils::BindTemplates<BonusesTemplates>(container);
}

}  // namespace TimedBonusSystem
