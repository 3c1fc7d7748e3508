/*
 * Binds the dialog factory, the manager that uses it and the core's IDialogManager, each as a
 * single shared instance.
 */
#include "shell/dialogs/DialogManagerInstaller.h"

#include "frame/game/GameState.h"
#include "frame/objects/TemplateSource.h"
#include "shell/dialogs/CoreDialogManager.h"
#include "shell/dialogs/DialogFactory.h"
#include "shell/dialogs/DialogManager.h"

namespace GameView {

void DialogManagerInstaller::InstallBindings(di::Container& container) {
    container.Bind<DialogManager::IDialogFactory>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<DialogManager::IDialogFactory> {
            auto factory =
                std::make_shared<DialogFactory>(context.Resolve<ProjectUtils::IGameObjectFactory>());
            // Has to happen before the factory is returned: it knows no names until its paths are
            // set, and its Create gives null for an unknown name.
            factory->SetResourcesPath(context.Resolve<ProjectUtils::GameState>(),
                                      ProjectUtils::BoundDialogs(context));
            return factory;
        })
        .AsSingle();
    container.Bind<DialogManager>().AsSingle();
    container.Bind<IDialogManager>().To<CoreDialogManager>().AsSingle();
}

}  // namespace GameView
