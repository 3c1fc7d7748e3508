/*
 * Binds URLManager through a factory that takes the opener and the settings from the container and
 * maps "Support" before handing the manager out. SupportMailInfo is bound alongside because the
 * support button needs both.
 */
#include "util/web/URLManagerInstaller.h"

#include "di/Container.h"
#include "platform/Settings.h"
#include "util/web/SupportMailInfo.h"
#include "util/web/URLManager.h"

namespace ProjectUtils {

void URLManagerInstaller::InstallBindings(di::Container& container) {
    container.Bind<URLManager>()
        .FromMethod([](di::Container& c) {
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
