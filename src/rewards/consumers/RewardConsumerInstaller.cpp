/*
 * Binds the reward consumers and the single RewardConsumer that dispatches to them. The order of
 * the bindings is the order in which consumers of one kind run. The factory gathers them on the
 * first resolve and appends the resurrection, which is bound under its own type.
 */
#include "rewards/consumers/RewardConsumerInstaller.h"

#include <vector>

#include "rewards/consumers/BoosterRewardConsumer.h"
#include "rewards/consumers/CarsCollectionItemRewardConsumer.h"
#include "rewards/consumers/CoinsRewardConsumer.h"
#include "rewards/consumers/ItemsRewardConsumer.h"
#include "rewards/consumers/LifeTimeRewardConsumer.h"
#include "rewards/consumers/NoAdsRewardConsumer.h"
#include "rewards/consumers/ResurrectionRewardConsumer.h"
#include "rewards/consumers/SimpleCollectionItemRewardConsumer.h"
#include "rewards/consumers/StarsRewardConsumer.h"
#include "rewards/consumers/TicketsRewardConsumer.h"
#include "rewards/consumers/WelfareRewardConsumer.h"
#include "rewards/consumers/WinPosSpinsRewardConsumer.h"

namespace RewardSystem {

void RewardConsumerInstaller::InstallBindings(di::Container& container) {
    // Anything that must see the balance before the coins are added has to be bound ahead of this
    // installer.
    container.Bind<IRewardConsumer>().To<CoinsRewardConsumer>().AsSingle();
    container.Bind<IRewardConsumer>().To<StarsRewardConsumer>().AsSingle();
    container.Bind<IRewardConsumer>().To<ItemsRewardConsumer>().AsSingle();
    container.Bind<IRewardConsumer>().To<WelfareRewardConsumer>().AsSingle();
    container.Bind<IRewardConsumer>().To<LifeTimeRewardConsumer>().AsSingle();
    container.Bind<IRewardConsumer>().To<BoosterRewardConsumer>().AsSingle();
    // Items, cars and houses share the item kind, so an item goes through the three in this order.
    container.Bind<IRewardConsumer>().To<CarsCollectionItemRewardConsumer>().AsSingle();
    container.Bind<IRewardConsumer>().To<SimpleCollectionItemRewardConsumer>().AsSingle();
    container.Bind<IRewardConsumer>().To<WinPosSpinsRewardConsumer>().AsSingle();
    container.Bind<IRewardConsumer>().To<TicketsRewardConsumer>().AsSingle();
    container.Bind<IRewardConsumer>().To<NoAdsRewardConsumer>().AsSingle();
    // Not in the list: the registry puts it after the consumers of later features too.
    container.Bind<ResurrectionRewardConsumer>().AsSingle();
    // Binding the factory rather than an instance delays the gathering, so consumers bound after
    // this installer but before the first resolve are included.
    container.Bind<RewardConsumer>().FromMethod(&CreateRewardConsumer).AsSingle();
}

std::shared_ptr<RewardConsumer> RewardConsumerInstaller::CreateRewardConsumer(di::Container& context) {
    std::vector<std::shared_ptr<IRewardConsumer>> consumers = context.ResolveAll<IRewardConsumer>();
    // Appended after ResolveAll, so it ends up behind consumers bound by later installers as well.
    consumers.push_back(context.Resolve<ResurrectionRewardConsumer>());
    return std::make_shared<RewardConsumer>(consumers);
}

}  // namespace RewardSystem
