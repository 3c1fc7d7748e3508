/*
 * Wires the daily ladder together: the fixed reward list, the scheduler and progress that say when
 * a step is due, the activator that collects it and the handlers told afterwards. Most objects are
 * built by factories that resolve their parts from the container, each bound as a single instance,
 * so the activator and the time handler work on the same progress and scheduler.
 */
#include "rewards/bonuses/daily/DailyBonusInstaller.h"

#include <chrono>

#include "values/Duration.h"

#include "frame/save/ISaveHandler.h"
#include "rewards/bonuses/daily/Activator.h"
#include "rewards/bonuses/daily/AppsFlyerDailyBonusStatisticsHandler.h"
#include "rewards/bonuses/daily/DailyBonusDispatcher.h"
#include "rewards/bonuses/daily/DailyBonusStatisticsHandler.h"
#include "rewards/bonuses/daily/Progress.h"
#include "rewards/bonuses/daily/SaveHandler.h"
#include "rewards/model/BoosterReward.h"
#include "rewards/model/CoinsReward.h"
#include "rewards/model/LifeTimeReward.h"
#include "rewards/model/StarsReward.h"
#include "util/time/IServerTime.h"

namespace DailyBonus {

namespace {

using RewardSystem::BoosterReward;
using RewardSystem::CoinsReward;
using RewardSystem::RewardPtr;
using RewardSystem::StarsReward;

RewardPtr Coins(std::uint32_t value) {
    return std::make_shared<CoinsReward>(value);
}

RewardPtr Booster(const char* name, ProjectUtils::Duration duration) {
    return std::make_shared<BoosterReward>(name, duration);
}

}  // namespace

std::vector<RewardPtr> DailyBonusInstaller::RewardsList() {
    using ProjectUtils::Duration;
    // The order is the ladder, starting with 5000 coins. The list is built on the first call and
    // returned by copy, but the copies share the same reward objects.
    static const std::vector<RewardPtr> list = {
        Coins(5000),
        Coins(10000),
        Booster("Business", Duration::Minutes(30)),
        Booster("Welfare100", Duration::Hours(1)),
        Coins(50000),
        std::make_shared<StarsReward>(1),
        Coins(100000),
        Booster("Income", Duration::Minutes(30)),
        Coins(250000),
        Coins(500000),
        Coins(1000000),
        Booster("Business", Duration::Minutes(30)),
        RewardSystem::LifeTimeReward::FromYears(5),
        std::make_shared<StarsReward>(1),
    };
    return list;
}

void DailyBonusInstaller::InstallBindings(di::Container& container) {
    container.Bind<DailyRewardsList>()
        .FromMethod([] { return std::make_shared<DailyRewardsList>(RewardsList()); })
        .AsSingle();
    container.Bind<DailyBonusDispatcher>()
        .FromMethod([](di::Container& context) {
            auto dispatcher = std::make_shared<DailyBonusDispatcher>();
            // Collects the handlers bound below under IDailyBonusHandler, so a new report needs
            // just a binding. A handler must not take the dispatcher as a dependency, as creating
            // either would then require the other.
            for (const auto& handler : context.ResolveAll<IDailyBonusHandler>()) {
                dispatcher->AddHandler(handler);
            }
            return dispatcher;
        })
        .AsSingle();
    container.Bind<Progress>()
        .FromMethod([](di::Container& context) {
            // The ladder's length comes from the reward list, 14 steps now, so adding a reward
            // needs no change here. The Scheduler is bound further down, so Progress must not be
            // resolved before this method has finished.
            return std::make_shared<Progress>(
                context.Resolve<Scheduler>(), RewardsRepeatMode::RepeatLast, DaysMissingMode::Ignore,
                static_cast<std::uint32_t>(context.Resolve<DailyRewardsList>()->Count()));
        })
        .AsSingle();
    container.Bind<Scheduler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<Scheduler>(context.Resolve<ProjectUtils::IServerTime>(), Period,
                                               StartCooldown);
        })
        .AsSingle();
    container.Bind<Activator>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<IDailyBonusHandler>().To<DailyBonusStatisticsHandler>().AsSingle();
    container.Bind<IDailyBonusHandler>().To<DailyBonusPostUpdateHandler>().AsSingle();
    // Bound under the server time interface, so the dispatcher does not pick it up with the
    // collection handlers around it.
    container.Bind<TimeUtils::IServerTimeHandler>().To<DailyBonusTimeHandler>().AsSingle();
    container.Bind<IDailyBonusHandler>().To<AppsFlyerDailyBonusStatisticsHandler>().AsSingle();
}

}  // namespace DailyBonus
