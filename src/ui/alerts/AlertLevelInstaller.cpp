/*
 * Binds one shared alert level, the templates of the warning panels, and the game-over handler
 * that clears queued warnings when a life ends.
 */
#include "ui/alerts/AlertLevelInstaller.h"

#include "ui/alertlevels/AlertLevel.h"
#include "ui/alerts/AlertTemplates.h"
#include "ui/alerts/AlertsGameOverHandler.h"

namespace GameView {

void AlertLevelInstaller::InstallBindings(di::Container& container) {
    container.Bind<IAlertLevel>().To<AlertLevel>().AsSingle();
    ProjectUtils::BindTemplates<AlertTemplates>(container);
    container.Bind<GameCore::GameLoop::IGameOverHandler>().To<AlertsGameOverHandler>().AsSingle();
}

}  // namespace GameView
