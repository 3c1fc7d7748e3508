#include "flow/install/frame/SDKInstaller.h"

#include "flow/install/frame/SdkKeys.h"
#include "frame/services/IService.h"
#include "frame/Worker.h"
#include "online/region/RegionService.h"
#include "online/server/PlayerConnectingService.h"
#include "online/server/PlayerInfo.h"
#include "rewards/mail/SupportInstaller.h"

namespace ProjectUtils {

void SDKInstaller::InstallBindings(di::Container& container) {
    container.Bind<SdkKeys>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SdkKeys>(SdkKeys::Read(*context.Resolve<platform::ISettings>()));
        })
        .AsSingle();
    // Group 0: every later service (the product analytics first) waits for the player's region.
    container.Bind<IService>().To<Statistics::RegionService>().AsSingle();
    // Beside it, the player's connection to the game server: the start-up waits for its first try.
    container.Bind<IService>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IService> {
            return std::make_shared<SupportSystem::PlayerConnectingService>(
                SupportSystem::SupportInstaller::CreateRequestSender(context),
                context.Resolve<SupportSystem::PlayerInfo>(), context.Resolve<Worker>());
        })
        .AsSingle();
}

}  // namespace ProjectUtils
