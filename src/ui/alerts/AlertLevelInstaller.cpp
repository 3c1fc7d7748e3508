#include "ui/alerts/AlertLevelInstaller.h"

#include "ui/alertlevels/AlertLevel.h"
#include "ui/alerts/AlertTemplates.h"

namespace GameView {

void AlertLevelInstaller::InstallBindings(di::Container& container) {
    container.Bind<IAlertLevel>().To<AlertLevel>().AsSingle();
    ProjectUtils::BindTemplates<AlertTemplates>(container);
}

}  // namespace GameView
