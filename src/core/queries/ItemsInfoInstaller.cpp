/*
 * Registers the item query services in the container, one shared instance of each. Two of them go
 * through factory methods because they take plain values, the job categories and the final job's
 * name, next to the services resolved from the container. The libraries, the best job and whatever
 * else the services depend on must be bound before the first of them is resolved.
 */
#include "core/queries/ItemsInfoInstaller.h"

#include "core/best/BestJobInfo.h"
#include "core/catalogue/settings/Library.h"
#include "core/items/ItemsCategory.h"
#include "core/queries/CoreInfo.h"
#include "core/queries/ItemsInfoResolver.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/queries/NextJobDetector.h"
#include "core/queries/PremiumItemsInfo.h"

namespace GameCore {

void ItemsInfoInstaller::InstallBindings(di::Container& container) {
    container.Bind<PremiumItemsInfo>().AsSingle();
    container.Bind<NextJobDetector>().AsSingle();
    container.Bind<ItemsStateResolver>().AsSingle();
    // Bound for jobs only, so whoever resolves it gets no answer about courses or other items.
    container.Bind<DependentItemResolver>().FromMethod(&CreateDependentItemResolver).AsSingle();
    container.Bind<ItemsInfoResolver>().AsSingle();
    container.Bind<ICoreInfo>().FromMethod(&CreateCoreInfo).AsSingle();
}

std::shared_ptr<DependentItemResolver> ItemsInfoInstaller::CreateDependentItemResolver(
    di::Container& context) {
    return std::make_shared<DependentItemResolver>(context.Resolve<GameItemsSettings::Library>(),
                                                   ItemsDefinition::ItemsCategory::GetJobCategories());
}

std::shared_ptr<ICoreInfo> ItemsInfoInstaller::CreateCoreInfo(di::Container& context) {
    return std::make_shared<CoreInfo>(context.Resolve<BestJobInfo>(),
                                      context.Resolve<CoreItems::JobLibrary>(), CoreInfo::FinalJob);
}

}  // namespace GameCore
