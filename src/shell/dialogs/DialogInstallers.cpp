/*
 * Binds the dialog system into the container in two parts: the presenter side with its events,
 * layer client and standard dialogs, and the manager side with its template-backed factory. The
 * FromMethod bindings do their work when first resolved, so they can use services bound elsewhere.
 * AsSingle makes the users of a service share one instance, which the presenter's stack and the
 * dispatcher's handler list depend on.
 */
#include "shell/dialogs/DialogInstallers.h"

#include <utility>

#include "frame/game/GameState.h"
#include "frame/objects/TemplateSource.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/DialogLayerClient.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogNames.h"
#include "shell/dialogs/StandardDialogs.h"
#include "shell/dialogs/StandardDialogTemplates.h"
#include "util/localization/Localization.h"

namespace GameView {

DialogHandlersInstaller::DialogHandlersInstaller(std::shared_ptr<DialogEventsDispatcher> dispatcher,
                                                 std::vector<std::shared_ptr<IDialogHandler>> handlers)
    : m_Handlers(std::move(handlers)) {
    for (const auto& handler : m_Handlers) {
        dispatcher->AddHandler(handler.get());
    }
}

void DialogPresenterInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<StandardDialogTemplates>(container);
    container.Bind<DialogEventsDispatcher>().AsSingle();
    // Nothing here asks for this object, so it is created eagerly; otherwise the handlers would
    // not be registered.
    container.Bind<DialogHandlersInstaller>().AsSingle().NonLazy();
    // Bound under its own type too, because the layer client below needs the concrete presenter,
    // the same one others get as IDialogPresenter.
    container.BindInterfacesAndSelfTo<DefaultDialogPresenter>().AsSingle();
    // The game scene hands its dialog overlay to the main presenter.
    container.Bind<ISceneOverlayClient>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<ISceneOverlayClient> {
            return std::make_shared<DialogLayerClient>(context.Resolve<DefaultDialogPresenter>(),
                                                       SceneOverlay::Dialog);
        })
        .AsSingle();
    // Features add settings of their own the same way.
    container.Bind<ConfirmDialogSettings>().FromInstance(
        std::make_shared<ConfirmDialogSettings>(StandardDialogSettings::OppositeConfirm()));
    // Built by hand because the default settings are passed as plain values. Localization is
    // optional, and ResolveAll collects the settings bound separately, such as the one above.
    container.Bind<StandardDialogManager>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<StandardDialogManager>(
                context.Resolve<DialogManager>(), context.TryResolve<LocalizationUtils::Localization>(),
                StandardDialogSettings::DefaultConfirm(), context.ResolveAll<ConfirmDialogSettings>(),
                StandardDialogSettings::DefaultInfo(), context.ResolveAll<InfoDialogSettings>());
        })
        .AsSingle();
}

void DialogManagerInstaller::InstallBindings(di::Container& container) {
    container.Bind<DialogManager::IDialogFactory>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<DialogManager::IDialogFactory> {
            auto factory =
                std::make_shared<DialogFactory>(context.Resolve<ProjectUtils::IGameObjectFactory>());
            // The table is filled before the factory is handed out, so DialogManager does not get
            // one without paths.
            factory->SetResourcesPath(context.Resolve<ProjectUtils::GameState>(),
                                      ProjectUtils::BoundDialogs(context));
            return factory;
        })
        .AsSingle();
    container.Bind<DialogManager>().AsSingle();
    // The core sees just this narrow interface, over the same single DialogManager.
    container.Bind<IDialogManager>().To<CoreDialogManager>().AsSingle();
}

}  // namespace GameView
