#include "flow/install/frame/SDKInstaller.h"

#include "flow/install/frame/SdkKeys.h"
#include "frame/services/IService.h"
#include "online/region/RegionService.h"

namespace ProjectUtils {

void SDKInstaller::InstallBindings(di::Container& container) {
    container.Bind<SdkKeys>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SdkKeys>(SdkKeys::Read(*context.Resolve<platform::ISettings>()));
        })
        .AsSingle();
    // Group 0: every later service (the product analytics first) waits for the player's region.
    container.Bind<IService>().To<Statistics::RegionService>().AsSingle();
}

}  // namespace ProjectUtils
