/*
 * Binds the web transport, the URL opener, the URL manager and the support mail info in the
 * dependency container. Objects that depend on settings are built in a lambda, which resolves what
 * it needs from the container it is given.
 */
#include "util/web/WebInstallers.h"

#include "engine/Engine.h"
#include "platform/Settings.h"
#include "platform/web/CurlWebTransport.h"
#include "util/web/DeviceUrlOpener.h"
#include "util/web/SupportMailInfo.h"
#include "util/web/URLManager.h"

namespace ProjectUtils {

void WebRequestsInstaller::InstallBindings(di::Container& container) {
    container.Bind<platform::IWebTransport>()
        .FromMethod([](di::Container& c) {
            const int maxReplyBytes = c.Resolve<platform::ISettings>()->GetInt(MaxReplyBytesSetting);
            // Zero and negative settings are passed on as 0. Without the test, the cast would turn
            // -1 into the largest std::size_t.
            return std::make_shared<platform::CurlWebTransport>(
                c.Resolve<engine::Engine>(), maxReplyBytes > 0 ? static_cast<std::size_t>(maxReplyBytes) : 0);
        })
        .AsSingle();
    container.Bind<IUrlOpener>().To<DeviceUrlOpener>().AsSingle();
}

void URLManagerInstaller::InstallBindings(di::Container& container) {
    container.Bind<URLManager>()
        .FromMethod([](di::Container& c) {
            // The manager takes the opener bound in WebRequestsInstaller, so that binding must
            // exist when this lambda runs.
            auto manager = std::make_shared<URLManager>(c.Resolve<IUrlOpener>());
            const std::string address =
                c.Resolve<platform::ISettings>()->GetString(SupportMailAddressSetting);
            // Without the setting the mail still opens, with no recipient filled in.
            manager->SetURL(std::string(URLManager::SupportLocation), "mailto:" + address);
            return manager;
        })
        .AsSingle();
    container.Bind<SupportMailInfo>().AsSingle();
}

}  // namespace ProjectUtils
