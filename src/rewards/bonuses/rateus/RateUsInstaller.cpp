/*
 * Binds the job trigger as a single category items processor and hands the dialog's templates to
 * the container's template binding.
 */
#include "rewards/bonuses/rateus/RateUsInstaller.h"

#include "frame/objects/TemplateSource.h"
#include "rewards/bonuses/rateus/RateUsTemplates.h"

namespace DialogPanel::RateUs {

void RateUsInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameCore::ICategoryItemsProcessor>().To<RateUsTriggerItemsProcessor>().AsSingle();
    ProjectUtils::BindTemplates<RateUsTemplates>(container);
}

}  // namespace DialogPanel::RateUs
