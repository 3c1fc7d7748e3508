/*
 * Wires up everything needed to build, sort and show requirement lines. RequirementsLibrary is the
 * entry point; it takes the two builders and the comparer, which are bound here to factory
 * methods. The container must also be able to supply the localization, glossary, model library,
 * catalogue library and dependent item resolver that the constructors ask for.
 */
#include "ui/items/requirements/RequirementsFactoryInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "ui/items/requirements/IItemsInfo.h"
#include "ui/items/requirements/ItemsInfo.h"
#include "ui/items/requirements/RequirementsComparer.h"
#include "ui/items/requirements/RequirementsFactory.h"
#include "ui/items/requirements/RequirementsLibrary.h"
#include "ui/items/requirements/builders/BalanceRequirementBuilder.h"
#include "ui/items/requirements/builders/IRequirementBuilder.h"
#include "ui/items/requirements/views/RequirementItemTemplate.h"

namespace RequirementsView {

void RequirementsFactoryInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<RequirementItemTemplate>(container);
    container.Bind<IItemsInfo>().To<ItemsInfo>().AsSingle();
    container.Bind<RequirementsLibrary>().AsSingle();
    container.Bind<RequirementsFactory>().AsSingle();
    container.Bind<IRequirementBuilder>()
        .FromMethod([](di::Container& context) {
            // The factory is resolved inside the lambda, when the builder is made, not while the
            // bindings are being installed.
            return context.Resolve<RequirementsFactory>()->CreateRequirementBuilder();
        })
        .AsSingle();
    container.Bind<BalanceRequirementBuilder>()
        .FromMethod([](di::Container& context) {
            return context.Resolve<RequirementsFactory>()->CreateBalanceRequirementBuilder();
        })
        .AsSingle();
    // CreateComparer is static, so the context goes unused.
    container.Bind<RequirementsComparer>()
        .FromMethod([](di::Container&) { return RequirementsFactory::CreateComparer(); })
        .AsSingle();
}

}  // namespace RequirementsView
