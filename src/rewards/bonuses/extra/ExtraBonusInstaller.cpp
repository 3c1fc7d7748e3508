/*
 * Binds the extra bonus with its timer, texts, reward, press action and statistics, together with
 * the matching parts of the daily button. Objects that need plain values, such as text patterns or
 * reward amounts, come from factory lambdas, while the others are bound by type. Inside this
 * namespace DailyBonus and SaveHandler mean the extra-bonus classes, not the namespace and handler
 * of the daily ladder.
 */
#include "rewards/bonuses/extra/ExtraBonusInstaller.h"

#include <string>

#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/bonuses/BonusesTemplates.h"
#include "rewards/bonuses/buttons/BonusButtonsClient.h"
#include "rewards/bonuses/extra/AppsFlyerExtraBonusStatisticsSettings.h"
#include "rewards/bonuses/extra/AppsFlyerStatisticsBankHandler.h"
#include "rewards/bonuses/extra/CompoundRewardCounter.h"
#include "rewards/bonuses/extra/DailyBonus.h"
#include "rewards/bonuses/extra/DailyBonusTextFormatter.h"
#include "rewards/bonuses/extra/ExtraBonus.h"
#include "rewards/bonuses/extra/ExtraBonusActivator.h"
#include "rewards/bonuses/extra/ExtraBonusRewardFormatter.h"
#include "rewards/bonuses/extra/ExtraBonusTextFormatter.h"
#include "rewards/bonuses/extra/ExtraBonusUserAction.h"
#include "rewards/bonuses/extra/ISpacePortQuery.h"
#include "rewards/bonuses/extra/SaveHandler.h"
#include "rewards/bonuses/extra/StatisticsActivationHandler.h"
#include "rewards/model/StarsReward.h"
#include "rewards/model/TicketsReward.h"
#include "rewards/texts/IRewardFormatter.h"

namespace ExtraBonusSystem {

void ExtraBonusInstaller::InstallBindings(di::Container& container) {
    // Bound under its own type and under ServerTimer, so it can be asked for by either.
    container.Bind<ExtraBonusTimer, ProjectUtils::ServerTimer>().To<ExtraBonusTimer>().AsCached();
    container.Bind<ExtraBonus>()
        .FromMethod([](di::Container& context) {
            // The constructor accepts any ServerTimer, so the factory names the concrete timer
            // this bonus runs on.
            return std::make_shared<ExtraBonus>(context.Resolve<ExtraBonusTimer>());
        })
        .AsSingle();
    container.Bind<ExtraBonusTextFormatter>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<ExtraBonusTextFormatter>(
                context.Resolve<ExtraBonus>(), context.Resolve<LocalizationUtils::Localization>(),
                ExtraBonusTimerPattern, CollectKey);
        })
        .AsSingle();
    // Save handlers and server-time handlers are gathered as lists, so these two bindings stand
    // beside those of other installers.
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<TimeUtils::IServerTimeHandler>().To<ExtraBonusStarter>().AsSingle();
    container.Bind<ExtraBonusUserAction>().AsSingle();
    container.Bind<ExtraBonusActivator>().AsSingle();
    container.Bind<IRewardCounter>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IRewardCounter> {
            // The query is optional: without a binding the pointer is null and the condition below
            // is false, which leaves the tickets without the additional stars.
            const std::shared_ptr<ISpacePortQuery> spacePort = context.TryResolve<ISpacePortQuery>();
            return std::make_shared<CompoundRewardCounter>(
                std::make_shared<RewardSystem::TicketsReward>(BaseTickets),
                [spacePort] { return spacePort && spacePort->IsSpacePortBuilt(); },
                std::make_shared<RewardSystem::StarsReward>(AdditionalStars, AdditionalStarsAction));
        })
        .AsSingle();
    container.Bind<ExtraBonusUserActionSettings>()
        .FromMethod([] { return std::make_shared<ExtraBonusUserActionSettings>(UserActionSettings()); })
        .AsSingle();
    // Two bindings of one interface: ExtraBonusActivator takes them as a vector, and a further
    // handler needs only another binding here.
    container.Bind<IActivationHandler>().To<StatisticsActivationHandler>().AsSingle();
    container.Bind<IActivationHandler>().To<AppsFlyerStatisticsBankHandler>().AsSingle();
    container.Bind<DailyBonus>().AsSingle();
    container.Bind<DailyBonusTextFormatter>()
        .FromMethod([](di::Container& context) {
            // Same shape as the extra bonus formatter, with its own timer pattern but the shared
            // CollectKey.
            return std::make_shared<DailyBonusTextFormatter>(
                context.Resolve<DailyBonus>(), context.Resolve<LocalizationUtils::Localization>(),
                DailyBonusTimerPattern, CollectKey);
        })
        .AsSingle();
    // Has no settings binding, since its dialog name is a constant of the class.
    container.Bind<DailyBonusUserAction>().AsSingle();
    container.Bind<AppsFlyerExtraBonusStatisticsSettings>().AsSingle();
    container.Bind<RewardSystem::IRewardFormatter>()
        .FromMethod([] { return std::make_shared<ExtraBonusRewardFormatter>(OnlyValueStyle); })
        .AsSingle();
    container.Bind<GameView::ISceneOverlayClient>().To<BonusButtonsClient>().AsSingle();
    ProjectUtils::BindTemplates<BonusesTemplates>(container);
}

}  // namespace ExtraBonusSystem
