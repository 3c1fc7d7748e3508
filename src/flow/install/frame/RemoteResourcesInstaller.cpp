#include "flow/install/frame/RemoteResourcesInstaller.h"

#include "core/catalogue/BalanceLoader.h"
#include "engine/resources/Resources.h"
#include "online/bundles/AssetBundleValidator.h"
#include "online/bundles/IAssetBundleValidator.h"
#include "online/bundles/RemoteBalanceValidator.h"
#include "util/bundles/IRemoteBalanceValidator.h"

namespace ProjectUtils {

void RemoteResourcesInstaller::InstallBindings(di::Container& container) {
    container.Bind<BalanceLoader>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BalanceLoader>(context.Resolve<engine::Resources>());
        })
        .AsSingle();
    // A downloaded bundle is used only once these pass; the tables' own checks come from the
    // installers of the features that read them.
    container.Bind<RemoteResourcesSystem::AssetBundleValidator>().AsSingle();
    container.Bind<RemoteResourcesSystem::IAssetBundleValidator>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<RemoteResourcesSystem::RemoteBalanceValidator>(
                context.ResolveAll<RemoteResourcesSystem::IRemoteBalanceValidator>(),
                std::string(RemoteResourcesSystem::RemoteBalanceValidator::RemoteBalanceBundleName));
        })
        .AsSingle();
}

}  // namespace ProjectUtils
