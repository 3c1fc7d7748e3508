/*
 * Registers ten resolvers under one interface, and a StateResolver that gathers them. Several
 * share a kind: the booster, welfare booster and income booster resolvers all answer for booster
 * rewards, and the inventory, education, car and house ones for item rewards. One yes among them
 * is enough, so the order of these bindings does not change an answer.
 */
#include "rewards/resolvers/RewardStateResolverInstaller.h"

#include "rewards/resolvers/BoosterRewardStateResolver.h"
#include "rewards/resolvers/CarsCollectionItemRewardStateResolver.h"
#include "rewards/resolvers/EducationItemRewardStateResolver.h"
#include "rewards/resolvers/IncomeBoosterStateResolver.h"
#include "rewards/resolvers/InventoryItemRewardStateResolver.h"
#include "rewards/resolvers/LifeTimeRewardStateResolver.h"
#include "rewards/resolvers/NoAdsRewardStateResolver.h"
#include "rewards/resolvers/SimpleCollectionItemRewardStateResolver.h"
#include "rewards/resolvers/StateResolver.h"
#include "rewards/resolvers/WelfareBoosterRewardStateResolver.h"
#include "rewards/resolvers/WelfareRewardStateResolver.h"

namespace RewardSystem {

void RewardStateResolverInstaller::InstallBindings(di::Container& container) {
    container.Bind<IStateResolver>().To<BoosterRewardStateResolver>().AsSingle();
    container.Bind<IStateResolver>().To<LifeTimeRewardStateResolver>().AsSingle();
    container.Bind<IStateResolver>().To<WelfareRewardStateResolver>().AsSingle();
    container.Bind<IStateResolver>().To<WelfareBoosterRewardStateResolver>().AsSingle();
    container.Bind<IStateResolver>().To<NoAdsRewardStateResolver>().AsSingle();
    container.Bind<IStateResolver>().To<InventoryItemRewardStateResolver>().AsSingle();
    container.Bind<IStateResolver>().To<EducationItemRewardStateResolver>().AsSingle();
    container.Bind<IStateResolver>().To<CarsCollectionItemRewardStateResolver>().AsSingle();
    container.Bind<IStateResolver>().To<SimpleCollectionItemRewardStateResolver>().AsSingle();
    container.Bind<IStateResolver>().To<IncomeBoosterStateResolver>().AsSingle();
    container.Bind<StateResolver>()
        .FromMethod([](di::Container& context) {
            // The list is taken once, when StateResolver is built, and not refreshed later. A
            // further IStateResolver has to be bound before StateResolver is first resolved, or it
            // is not asked.
            return std::make_shared<StateResolver>(context.ResolveAll<IStateResolver>());
        })
        .AsSingle();
}

}  // namespace RewardSystem
