/*
 * Binds the region classes so that a single manager stands behind the US-only question, the saver
 * and the user properties, with its loader built from the geo server's setting.
 */
#include "online/region/RegionInstaller.h"

#include <memory>
#include <string>

#include "di/Container.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/IRegionQuery.h"
#include "frame/session/IUserPropsSource.h"
#include "online/region/RegionLoader.h"
#include "online/region/RegionManager.h"
#include "online/region/RegionSaver.h"
#include "online/region/RegionUserProps.h"
#include "platform/DeviceInfo.h"
#include "platform/Settings.h"
#include "platform/web/WebTransport.h"

namespace ProjectUtils {

void RegionInstaller::InstallBindings(di::Container& container) {
    container.Bind<RegionLoader>()
        .FromMethod([](di::Container& c) {
            // An empty or refused host still yields a loader, one with an empty URL that sends
            // nothing, so the manager's demand for a loader is met without a configured server.
            const std::string host =
                c.Resolve<platform::ISettings>()->GetString(RegionLoader::GeoServerHostSetting);
            return std::make_shared<RegionLoader>(c.Resolve<platform::IWebTransport>(),
                                                  RegionLoader::UrlFor(host), RegionLoader::TimeoutInSeconds);
        })
        .AsSingle();
    container.Bind<RegionManager, Statistics::IRegionQuery>()
        .FromMethod([](di::Container& c) {
            // Without device info the manager gets DefaultRegion, so GetRegion has a fallback
            // before any country code is known.
            auto device = c.TryResolve<platform::DeviceInfo>();
            return std::make_shared<RegionManager>(
                c.Resolve<RegionLoader>(),
                device ? device->Region : std::string(platform::DeviceInfo::DefaultRegion));
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<RegionSaver>().AsSingle();
    container.Bind<Statistics::IUserPropsSource>().To<RegionUserProps>().AsSingle();
}

}  // namespace ProjectUtils
