/*
 * Binds the services the development panel needs and announces its two buttons, one for the main
 * view and one for the slots layer, by the template paths they are built from.
 */
#include "devtools/panels/DevelopmentPanelInstaller.h"

#if LIFESIM_DEVELOPMENT_TOOLS

#include "devtools/panels/DevelopmentFrame.h"
#include "devtools/panels/DevelopmentTemplates.h"
#include "devtools/panels/JobManager.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "shell/scene/MainViewButtonClient.h"
#include "shell/scene/layers/LayerButtonsBehaviour.h"

namespace Development {

void DevelopmentPanelInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameCoreManager>().AsSingle();
    container.Bind<JobManager>().AsSingle();
    // One shared instance, so that the panel's switch reaches the scheduler bound below.
    container.Bind<DevelopmentPushNotificationsSettings>().AsSingle();
    container.Bind<PushNotifications::IScheduler>().To<DevelopmentPushNotificationsScheduler>().AsSingle();
    ProjectUtils::BindTemplates<DevelopmentTemplates>(container);
    // The factory is resolved inside the method, when the client is first asked for, and not while
    // bindings are still being installed.
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& c) {
            return std::make_shared<GameView::MainViewButtonClient>(
                c.Resolve<ProjectUtils::IGameObjectFactory>(), DevelopmentTemplates::ButtonPath);
        })
        .AsCached();
    container.Bind<GameView::LayerButton>().FromInstance(
        std::make_shared<GameView::LayerButton>(GameView::LayerButton{
            GameView::GameLayer::Slots, std::string(DevelopmentTemplates::SlotsButtonPath)}));
}

}  // namespace Development

#endif
