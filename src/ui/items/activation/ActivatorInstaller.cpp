#include "ui/items/activation/ActivatorInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "ui/items/activation/ActivationAlert.h"
#include "ui/items/activation/ActivationCooldown.h"
#include "ui/items/activation/ActivationUserAction.h"
#include "ui/items/activation/ActivationUserActionSettings.h"
#include "ui/items/activation/Activator.h"
#include "ui/items/activation/IActivator.h"
#include "ui/items/activation/ItemsDialogManager.h"
#include "ui/items/cooldown/CooldownViewInstaller.h"
#include "ui/items/requirements/panel/RequirementsPanelTemplates.h"

namespace ItemsViewIntegration {

void ActivatorInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsView::IActivator>().To<Activator>().AsSingle();
    container.BindInterfacesAndSelfTo<ItemsView::ActivationAlert>().AsSingle();
    container.Bind<ActivationUserAction>().AsSingle();
    container.Bind<ItemsDialogManager>().AsSingle();
    container.Bind<ActivationCooldown>().AsSingle();
    container.Bind<ActivationUserActionSettings>().AsSingle();
    ProjectUtils::BindTemplates<ItemsView::RequirementsPanelTemplates>(container);
    // The cooldown view belongs with the core's cooldown, which cannot see the screens; its
    // parts are single and made on first use, so they can come in here.
    container.Install<ItemsCooldownView::CooldownViewInstaller>();
}

}  // namespace ItemsViewIntegration
