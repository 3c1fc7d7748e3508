/*
 * Binds the objects that work out item and job information, each as a single shared instance. Two
 * of them take a constructor argument that is a plain value and not a binding, so they are built
 * by factory methods that resolve the rest from the container.
 */
#include "core/info/ItemsInfoInstaller.h"

#include "core/info/ItemsInfoResolver.h"
#include "core/info/ItemsStateResolver.h"
#include "core/info/NextJobDetector.h"
#include "core/info/PremiumItemsInfo.h"
#include "core/items/ItemsNames.h"

namespace GameCore {

void ItemsInfoInstaller::InstallBindings(di::Container& container) {
    container.Bind<PremiumItemsInfo>().AsSingle();
    container.Bind<NextJobDetector>().AsSingle();
    container.Bind<ItemsStateResolver>().AsSingle();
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
    // BestJobInfo and JobLibrary are not bound in this installer, so they must be bound elsewhere
    // before ICoreInfo is first resolved.
    return std::make_shared<CoreInfo>(context.Resolve<BestJobInfo>(),
                                      context.Resolve<CoreItems::JobLibrary>(), CoreInfo::FinalJob);
}

}  // namespace GameCore
