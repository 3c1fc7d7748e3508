/*
 * Wires the rocket's services so that the parts which must agree share one object: one progress
 * query behind several interfaces, one statistics state behind the user properties and the
 * currency, one dispatcher for quest events and for saves. The configuration lists are loaded
 * inside factories, so a fault in them appears when a list is first resolved and not while the
 * bindings are made. Handlers and launch goals are gathered in the same late way, which lets them
 * be bound further down.
 */
#include "meta/install/MetaSceneInstaller.h"

#include <stdexcept>

#include "currencies/stars/StarsBalance.h"
#include "frame/UpdateDispatcher.h"
#include "frame/game/DevelopmentTools.h"
#include "frame/game/ISceneBuilder.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/IReporter.h"
#include "frame/session/IUserPropsSource.h"
#include "meta/cheat/CheatTemplates.h"
#include "meta/install/InstantSpeedUpBindings.h"
#include "meta/model/MetaConfigLoader.h"
#include "meta/progress/BalanceUserPropsSource.h"
#include "meta/progress/CurrencyController.h"
#include "meta/progress/MetaQuestDispatcher.h"
#include "meta/progress/MetaStatisticsSaveHandler.h"
#include "meta/progress/QuestsStatisticsReporter.h"
#include "meta/progress/StatisticsCurrencyControllerDecorator.h"
#include "meta/progress/UpdatorMetaQuestHandler.h"
#include "meta/queries/QuestsAvailabilityInfo.h"
#include "meta/queries/QuestsOrderInfo.h"
#include "meta/queries/QuestsProgressInfo.h"
#include "meta/queries/ServerCooldownTime.h"
#include "meta/quests/MetaSpeedUpInfo.h"
#include "meta/scene/MetaControls.h"
#include "meta/scene/MetaDialogTemplates.h"
#include "meta/scene/MetaSceneBuilder.h"
#include "meta/scene/RocketLaunchDispatcher.h"
#include "meta/scene/RocketLaunchManager.h"
#include "meta/spaceport/ISpacePortAnimation.h"
#include "rewards/bonuses/timed/ISpacePortQuery.h"
#include "rewards/notifications/IMetaQuestsCount.h"
#include "util/time/IServerTime.h"
#include "util/time/cooldown/RealtimeCooldown.h"

namespace MetaSceneIntegration {

namespace {

using namespace Meta::RocketLogic;

// Turns a loader's optional result into a shared object, or throws std::runtime_error naming the
// path, so nobody who resolves a list has to check for null. The value is taken by copy or move
// and then moved on, so a freshly loaded list is not duplicated.
template <class T>
std::shared_ptr<T> Required(std::optional<T> value, std::string_view path) {
    if (!value) {
        throw std::runtime_error("missing configuration resource " + std::string(path));
    }
    return std::make_shared<T>(std::move(*value));
}

}  // namespace

void MetaSceneInstaller::InstallBindings(di::Container& container) {
    // The user properties and the currency decorator below both resolve this object; it has to be
    // single for them to see the same figures.
    container.Bind<MetaStatisticsState>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<MetaStatisticsSaveHandler>().AsSingle();
    container.Bind<Statistics::IUserPropsSource>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<Statistics::IUserPropsSource> {
            return std::make_shared<BalanceUserPropsSource>(c.Resolve<MetaIntegration::StarsBalance>(),
                                                            c.Resolve<MetaStatisticsState>());
        })
        .AsSingle();

    // One object answers under its own type and through the four interfaces below. FromResolve
    // forwards to this binding, so the shell, the timed bonus and the notifications read the same
    // progress.
    container.Bind<MetaGame::QuestsProgressInfo>().AsSingle();
    container.Bind<MetaGame::IQuestsProgressInfo>().To<MetaGame::QuestsProgressInfo>().FromResolve();
    container.Bind<GameView::IMetaQuestsInfo>().To<MetaGame::QuestsProgressInfo>().FromResolve();
    // The timed bonus adds its star once the spaceport stands.
    container.Bind<TimedBonusSystem::ISpacePortQuery>().To<MetaGame::QuestsProgressInfo>().FromResolve();
    container.Bind<PushNotifications::IMetaQuestsCount>().To<MetaGame::QuestsProgressInfo>().FromResolve();
    container.Bind<MetaGame::QuestsAvailabilityInfo>().AsSingle();
    container.Bind<MetaGame::QuestsOrderInfo>().AsSingle();

    // No handler of the launch exists; the goals it waits for come with the goals' list.
    container.Bind<Meta::UI::RocketLaunchDispatcher>().AsSingle();
    ProjectUtils::BindTemplates<Meta::UI::MetaDialogTemplates>(container);
#if LIFESIM_DEVELOPMENT_TOOLS
    // An undefined macro counts as 0 in #if, so without the header that defines it these templates
    // would drop out with no error.
    ProjectUtils::BindTemplates<Meta::Cheat::CheatTemplates>(container);
#endif
    container.Bind<Meta::UI::RocketLaunchManager>()
        .FromMethod([](di::Container& c) {
            std::vector<std::shared_ptr<const Meta::UI::ILaunchGoal>> goals;
            // The manager takes pointers to const goals, so the list is rebuilt element by
            // element. It is filled once, when the manager is made; a goal bound after that is not
            // picked up.
            for (auto& goal : c.ResolveAll<Meta::UI::ILaunchGoal>()) {
                goals.push_back(std::move(goal));
            }
            return std::make_shared<Meta::UI::RocketLaunchManager>(c.Resolve<MetaGame::QuestsProgressInfo>(),
                                                                   std::move(goals));
        })
        .AsSingle();

    container.Bind<ICurrencyController>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<ICurrencyController> {
            // The inner CurrencyController is made here and has no binding of its own, so whoever
            // resolves ICurrencyController gets the one that also keeps statistics. TryResolve
            // lets the container lack an UpdateDispatcher, while the balance and the statistics
            // are required.
            return std::make_shared<StatisticsCurrencyControllerDecorator>(
                std::make_shared<CurrencyController>(c.Resolve<MetaIntegration::StarsBalance>(),
                                                     c.TryResolve<ProjectUtils::UpdateDispatcher>()),
                c.Resolve<MetaStatisticsState>());
        })
        .AsSingle();

    container.Bind<QuestList>()
        .FromMethod([](di::Container& c) {
            // Runs on first use, and AsSingle then keeps the one loaded list for all who ask. A
            // missing resource throws from that first resolve.
            return Required(MetaConfigLoader::LoadQuests(*c.Resolve<engine::Resources>()),
                            MetaConfigLoader::QuestsPath);
        })
        .AsSingle();
    container.Bind<GradesList>()
        .FromMethod([](di::Container& c) {
            // Loaded apart from the quests, so the error names the grades' own path.
            return Required(MetaConfigLoader::LoadGrades(*c.Resolve<engine::Resources>()),
                            MetaConfigLoader::GradesPath);
        })
        .AsSingle();

    // The handlers are added once it exists, in binding order.
    container.Bind<MetaQuestDispatcher>()
        .FromMethod([](di::Container& c) {
            auto dispatcher =
                std::make_shared<MetaQuestDispatcher>(c.Resolve<MetaGame::QuestsProgressInfo>());
            // This runs when the dispatcher is first resolved, so the two handlers bound below are
            // found: the statistics reporter is added first, then UpdatorMetaQuestHandler.
            // Swapping those bindings swaps the order of the calls, and a handler bound after the
            // dispatcher is made never joins it.
            for (auto& handler : c.ResolveAll<IMetaQuestHandler>()) {
                dispatcher->AddHandler(std::move(handler));
            }
            return dispatcher;
        })
        .AsSingle();
    // Forwarding goes through the factory above. A dispatcher constructed separately for this
    // interface would have no handlers.
    container.Bind<SaveSystem::IPostSaveHandler>().To<MetaQuestDispatcher>().FromResolve();
    container.Bind<IMetaQuestHandler>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<IMetaQuestHandler> {
            // The reporter is optional here, but the quests' order is not.
            return std::make_shared<QuestsStatisticsReporter>(c.Resolve<MetaGame::QuestsOrderInfo>(),
                                                              c.TryResolve<Statistics::IReporter>());
        })
        .AsSingle();
    container.Bind<IMetaQuestHandler>().To<UpdatorMetaQuestHandler>().AsSingle();

    // The countdowns read the server clock the businesses bind for the whole game; the shared one
    // serves every quest.
    container.Bind<ServerCooldown::RealtimeCooldown>().AsSingle();
    // Bound as itself because BindInstantSpeedUp resolves the concrete type; the interface on the
    // next line forwards to the same object.
    container.Bind<MetaSpeedUpInfo>().AsSingle();
    container.Bind<Ads::ISpeedUpInfo>().To<MetaSpeedUpInfo>().FromResolve();
    MetaGame::BindInstantSpeedUp<MetaSpeedUpInfo>(container);

    // The spaceport confirms a finished building with the open scene's animation.
    container.Bind<Meta::UI::MetaControls>().AsSingle();
    container.Bind<SpacePortDialog::ISpacePortAnimation>().To<Meta::UI::MetaControls>().FromResolve();

    // Until the rocket's own screens come, the meta scene is a plain one with its dialogs.
    container.Bind<ProjectUtils::ISceneBuilder>().To<MetaGame::MetaSceneBuilder>().AsSingle();
}

}  // namespace MetaSceneIntegration
