#include "ui/alerts/AlertLevelInstaller.h"

#include "ui/alerts/AlertTemplates.h"

namespace GameView {

void AlertLevelInstaller::InstallBindings(di::Container& container) {
    container.Bind<IAlertLevel>().To<AlertLevel>().AsSingle();
    // The warnings' panels are there before any warning can be queued.
    container.Bind<AlertTemplatesRegistrar>().AsSingle().NonLazy();
}

}  // namespace GameView
