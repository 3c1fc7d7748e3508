/*
 * Registers everything the dialogs need in the container: the panel templates, the event
 * dispatcher, the presenter, the overlay client and the manager of the standard dialogs. The
 * factories run on resolution, so they can ask for types bound elsewhere. The presenter and its
 * overlay client must meet in one shared instance, because the layer handed to the client is the
 * one the presenter shows panels on.
 */
#include "shell/dialogs/DialogPresenterInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "shell/dialogs/DialogHandlersInstaller.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/layer/DialogLayerClient.h"
#include "shell/dialogs/standard/ConfirmDialogSettings.h"
#include "shell/dialogs/standard/InfoDialogSettings.h"
#include "shell/dialogs/standard/StandardDialogManager.h"
#include "shell/dialogs/standard/StandardDialogSettings.h"
#include "shell/dialogs/standard/StandardDialogTemplates.h"
#include "util/localization/Localization.h"

namespace GameView {

void DialogPresenterInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<StandardDialogTemplates>(container);
    container.Bind<DialogEventsDispatcher>().AsSingle();
    // NonLazy creates it without anyone asking for it.
    container.Bind<DialogHandlersInstaller>().AsSingle().NonLazy();
    // Bound under its own type as well as its interface, since the overlay client below resolves
    // the concrete class.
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
    container.Bind<StandardDialogManager>()
        .FromMethod([](di::Container& context) {
            // Localization is optional here, hence TryResolve. ResolveAll collects the settings
            // bound by any feature, and their names must differ within a kind because the manager
            // refuses duplicates.
            return std::make_shared<StandardDialogManager>(
                context.Resolve<DialogManager>(), context.TryResolve<LocalizationUtils::Localization>(),
                StandardDialogSettings::DefaultConfirm(), context.ResolveAll<ConfirmDialogSettings>(),
                StandardDialogSettings::DefaultInfo(), context.ResolveAll<InfoDialogSettings>());
        })
        .AsSingle();
}

}  // namespace GameView
