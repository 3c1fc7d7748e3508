/*
 * Binds the web transport and the link opener as single instances, the transport through a factory
 * that reads its reply limit from the settings.
 */
#include "util/web/WebRequestsInstaller.h"

#include <cstddef>
#include <memory>

#include "di/Container.h"
#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/web/CurlWebTransport.h"
#include "util/web/DeviceUrlOpener.h"

namespace ProjectUtils {

void WebRequestsInstaller::InstallBindings(di::Container& container) {
    container.Bind<platform::IWebTransport>()
        .FromMethod([](di::Container& c) {
            // A negative int cast to size_t would become a huge limit, so -1 is passed as 0 while
            // 4096 stays 4096.
            const int maxReplyBytes = c.Resolve<platform::ISettings>()->GetInt(MaxReplyBytesSetting);
            return std::make_shared<platform::CurlWebTransport>(
                c.Resolve<engine::Engine>(), maxReplyBytes > 0 ? static_cast<std::size_t>(maxReplyBytes) : 0);
        })
        .AsSingle();
    container.Bind<IUrlOpener>().To<DeviceUrlOpener>().AsSingle();
}

}  // namespace ProjectUtils
