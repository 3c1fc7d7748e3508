/*
 * Binds the hint manager as a single instance under both its interface and its class, so the
 * dialog handler, the layer client and callers through IPopUpHintManager all act on the same hint.
 */
#include "shell/hints/PopUpHintInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "shell/hints/HintHideDialogHandler.h"
#include "shell/hints/HintsLayerClient.h"
#include "shell/hints/HintsLayerTemplate.h"
#include "shell/hints/PopUpHintManager.h"

namespace GameView {

void PopUpHintInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<HintsLayerTemplate>(container);
    container.BindInterfacesAndSelfTo<PopUpHintManager>().AsSingle();
    container.Bind<IDialogHandler>().To<HintHideDialogHandler>().AsSingle();
    // The game scene hands its hints layer to the manager.
    container.Bind<ISceneOverlayClient>().To<HintsLayerClient>().AsSingle();
}

}  // namespace GameView
