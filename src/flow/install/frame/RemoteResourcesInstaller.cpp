#include "flow/install/frame/RemoteResourcesInstaller.h"

#include "core/catalogue/BalanceLoader.h"
#include "engine/resources/Resources.h"

namespace ProjectUtils {

void RemoteResourcesInstaller::InstallBindings(di::Container& container) {
    container.Bind<BalanceLoader>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<BalanceLoader>(context.Resolve<engine::Resources>());
        })
        .AsSingle();
}

}  // namespace ProjectUtils
