/*
 * Binds the reward, state and collecting services that the star views take as optional
 * dependencies.
 */
#include "ui/items/stars/MetaStarBehaviourInstaller.h"

#include "currencies/stars/ItemsStarUserAction.h"
#include "currencies/stars/StarsStateInfo.h"

namespace ItemsView {

void MetaStarBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<MetaStarBehaviour::IReward>().To<Reward>().AsSingle();
    // Bound under the class and the interface, so both requests reach the same object.
    container.Bind<MetaIntegration::StarsStateInfo, Meta::IStarsStateInfo>().AsSingle();
    container.Bind<Meta::IItemsStarUserAction>().To<MetaIntegration::ItemsStarUserAction>().AsSingle();
}

}  // namespace ItemsView
