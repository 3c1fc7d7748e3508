/*
 * Binds the bankruptcy model, its ways out, the selling lists and the dialog templates, with the
 * model classes as singletons that work on one shared State.
 */
#include "economy/bankrupt/BankruptInstaller.h"

#include "core/items/ICategoryItemsProcessor.h"
#include "core/payments/IBankruptInitiator.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "economy/bankrupt/BankruptDialogs.h"
#include "economy/bankrupt/BankruptModel.h"
#include "economy/bankrupt/BankruptWays.h"
#include "economy/bankrupt/SellingLists.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/consumers/IRewardConsumer.h"
#include "shell/tasks/ITask.h"

namespace ProjectConfig {

using namespace BankruptSystem;

void BankruptInstaller::InstallBindings(di::Container& container) {
    // This has to be a single instance: Initiator sets the flag, Resolver and Confirmer clear it,
    // and the task and save record read it. With separate copies a way out would never complete
    // the task.
    container.Bind<State>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<BankruptDispatcher>().AsSingle();
    // One binding under two types, so the payments side can start a bankruptcy knowing just the
    // interface.
    container.Bind<Initiator, GameCore::IBankruptInitiator>().To<Initiator>().AsSingle();
    container.Bind<Resolver>().AsSingle();
    container.Bind<Confirmer>().AsSingle();
    container.Bind<GameTasks::ITask>().To<BankruptTask>().AsSingle();
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoBankruptRewardActivator>()
        .AsSingle();
    container.Bind<RewardSystem::IRewardConsumer>().To<BankruptRewardConsumer>().AsSingle();
    container.Bind<GameCore::ICategoryItemsProcessor>().To<BankruptItemsProcessor>().AsSingle();
    container.Bind<CollectionHandler>().AsSingle();
    container.Bind<SellingTransportList>().AsSingle();
    container.Bind<SellingCollectionList>().AsSingle();
    // BankruptDispatcher takes a vector of these handlers, so another listener needs a binding,
    // not a dispatcher change.
    container.Bind<IBankruptHandler>().To<StatisticsBankruptHandler>().AsSingle();
    ProjectUtils::BindTemplates<BankruptTemplates>(container);
}

}  // namespace ProjectConfig
