/*
 * Registers what the game scene needs with the container: its scene builder, the template sets of
 * its parts, and the client that attaches the main view's controls. Nothing is built here.
 */
#include "ui/main/GameSceneBuilderInstaller.h"

#include "frame/game/ISceneBuilder.h"
#include "frame/objects/TemplateSource.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "ui/calendar/CalendarTemplates.h"
#include "ui/main/GameSceneBuilder.h"
#include "ui/main/MainViewControlsClient.h"
#include "ui/main/MainViewTemplates.h"
#include "ui/settings/SettingsDialogTemplates.h"
#include "ui/settings/SettingsSwitchersTemplates.h"
#include "ui/speedup/SpeedUpTemplates.h"
#include "ui/topbar/TopBarTemplate.h"

namespace GameView {

void GameSceneBuilderInstaller::InstallBindings(di::Container& container) {
    container.Bind<ProjectUtils::ISceneBuilder>().To<GameSceneBuilder>().AsSingle();
    ProjectUtils::BindTemplates<GameTopBar::TopBarTemplate>(container);
    ProjectUtils::BindTemplates<SpeedUpTemplates>(container);
    ProjectUtils::BindTemplates<CalendarAnimation::CalendarTemplates>(container);
    ProjectUtils::BindTemplates<SettingsSwitchersTemplates>(container);
    ProjectUtils::BindTemplates<SettingsDialogTemplates>(container);
    ProjectUtils::BindTemplates<MainViewTemplates>(container);
    // Several clients can be bound to this interface side by side, as GameSceneTest does with five
    // of its own, so this binding adds one client and does not stand for the whole set.
    container.Bind<ISceneOverlayClient>().To<MainViewControlsClient>().AsSingle();
}

}  // namespace GameView
