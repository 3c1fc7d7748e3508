#include "flow/install/frame/SDKInstaller.h"

#include "flow/install/frame/SdkKeys.h"

namespace ProjectUtils {

void SDKInstaller::InstallBindings(di::Container& container) {
    container.Bind<SdkKeys>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SdkKeys>(SdkKeys::Read(*context.Resolve<platform::ISettings>()));
        })
        .AsSingle();
}

}  // namespace ProjectUtils
