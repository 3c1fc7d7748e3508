#include "util/web/WebRequestsInstaller.h"

#include "di/Container.h"
#include "engine/Engine.h"
#include "platform/web/CurlWebTransport.h"
#include "util/web/DeviceUrlOpener.h"

namespace ProjectUtils {

void WebRequestsInstaller::InstallBindings(di::Container& container) {
    container.Bind<platform::IWebTransport>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<platform::CurlWebTransport>(c.Resolve<engine::Engine>());
        })
        .AsSingle();
    container.Bind<IUrlOpener>().To<DeviceUrlOpener>().AsSingle();
}

}  // namespace ProjectUtils
