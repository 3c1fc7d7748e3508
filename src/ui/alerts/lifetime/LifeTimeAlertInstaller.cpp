/*
 * Binds what stands behind the life-time dialog: the alert itself, a booster that adds life time,
 * the activator that runs this booster for a rewarded video, and the price of such a video in
 * tickets. Each is bound as a single instance, with its numbers taken from the constants of the
 * installer class.
 */
#include "ui/alerts/lifetime/LifeTimeAlertInstaller.h"

#include <memory>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/welfare/LifeTime.h"
#include "frame/UpdateDispatcher.h"
#include "ui/alerts/lifetime/LifeTimeAlert.h"
#include "ui/alerts/lifetime/LifeTimeBooster.h"
#include "ui/alerts/lifetime/LifeTimeBoosterRewardedVideoRewardActivator.h"
#include "ui/alerts/lifetime/LifeTimeTicketsCostComponent.h"
#include "ui/character/profile/CharacterInfoProvider.h"

namespace GameView {

void LifeTimeAlertInstaller::InstallBindings(di::Container& container) {
    // The booster takes the dispatcher as well as the life time, because the screens are refreshed
    // once the value has changed.
    container.Bind<LifeTimeBooster>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<LifeTimeBooster>(context.Resolve<ProjectUtils::UpdateDispatcher>(),
                                                     context.Resolve<GameCore::LifeTime>(), BoosterValue);
        })
        .AsSingle();
    container.Bind<LifeTimeAlert>()
        .FromMethod([](di::Container& context) {
            // The constructor reads the years left at once, so a resolved alert already has its
            // level.
            return std::make_shared<LifeTimeAlert>(context.Resolve<CharacterInfoProvider>(), Levels);
        })
        .AsSingle();
    // The age store's own life-time video grants a store item; it comes with the store.
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<LifeTimeBoosterRewardedVideoRewardActivator>()
        .AsSingle();
    // The return type is spelled out so that the lambda yields a pointer to the interface. It
    // would otherwise be deduced as a pointer to the concrete component.
    container.Bind<Ads::ITicketsCostComponent>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<Ads::ITicketsCostComponent> {
            return std::make_shared<LifeTimeTicketsCostComponent>(context.Resolve<GameCore::LifeTime>(),
                                                                  CostSettings);
        })
        .AsSingle();
}

}  // namespace GameView
