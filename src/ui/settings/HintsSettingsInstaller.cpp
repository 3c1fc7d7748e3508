/*
 * Binds one HintsSettings and resolves the interface to that same object, so both share one
 * switch.
 */
#include "ui/settings/HintsSettingsInstaller.h"

#include "shell/tutorial/IHintsSettings.h"
#include "ui/settings/HintsSettings.h"

namespace GameView {

void HintsSettingsInstaller::InstallBindings(di::Container& container) {
    container.Bind<HintsSettings>().AsSingle();
    container.Bind<IHintsSettings>().To<HintsSettings>().FromResolve();
}

}  // namespace GameView
