/*
 * Binds the speed-up infos, the reward settings and the quit grants as shared services and
 * registers the quit panel's template. The quit activators can be reached both by their own type
 * and through the common interface.
 */
#include "ui/items/actions/ItemRewardsInstaller.h"

#include <memory>

#include "frame/objects/TemplateSource.h"
#include "ui/items/actions/quit/ItemQuitDialogTemplate.h"
#include "ui/items/actions/quit/QuitRewards.h"
#include "ui/items/actions/quit/RewardedVideoQuitEducationRewardActivator.h"
#include "ui/items/actions/quit/RewardedVideoQuitJobRewardActivator.h"
#include "ui/items/actions/speedup/EducationSpeedUpInfo.h"
#include "ui/items/actions/speedup/JobSpeedUpInfo.h"
#include "ui/items/actions/speedup/SpeedUpRewardSettings.h"

namespace ItemsView {

void ItemRewardsInstaller::InstallBindings(di::Container& container) {
    container.Bind<SpeedUpRewardSettings>().FromInstance(
        std::make_shared<SpeedUpRewardSettings>(PeriodsForVideo, PeriodsForTickets));
    container.Bind<JobSpeedUpInfo>().AsSingle();
    container.Bind<EducationSpeedUpInfo>().AsSingle();
    container.Bind<RewardedVideoQuitJobRewardActivator>().AsSingle();
    container.Bind<RewardedVideoQuitEducationRewardActivator>().AsSingle();
    // The interface is bound once for each activator. FromResolve leads back to the single
    // instances bound above, so QuitRewards and users of the interface share the same objects.
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoQuitJobRewardActivator>()
        .FromResolve();
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoQuitEducationRewardActivator>()
        .FromResolve();
    container.Bind<QuitRewards>().AsSingle();
    ProjectUtils::BindTemplates<ItemQuitDialogTemplate>(container);
}

}  // namespace ItemsView
