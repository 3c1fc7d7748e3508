#include "rewards/bonuses/rateus/RateUsInstaller.h"

namespace DialogPanel::RateUs {

void RateUsInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameCore::ICategoryItemsProcessor>().To<RateUsTriggerItemsProcessor>().AsSingle();
}

}  // namespace DialogPanel::RateUs
