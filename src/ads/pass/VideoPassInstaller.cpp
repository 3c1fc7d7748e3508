/*
 * Binds the rewarded-video pass, built from the container's booster manager and local clock.
 */
#include "ads/pass/VideoPassInstaller.h"

#include <memory>

#include "ads/pass/RewardedVideoPass.h"
#include "platform/Clocks.h"

namespace Ads {

void VideoPassInstaller::InstallBindings(di::Container& container) {
    // Has to stay single: the time of the last use lives in the object, so a second pass would
    // have a cooldown of its own.
    container.Bind<RewardedVideoPass>()
        .FromMethod([](di::Container& context) {
            auto pass = std::make_shared<RewardedVideoPass>(
                context.Resolve<GameBoosters::BoosterManager>(),
                LocalClock(context.Resolve<platform::ILocalClock>()), CooldownSeconds);
            pass->RegisterLocationsGroup("Coins", {"Main", "Store", "SlotsCoins", "ItemLostAlert"});
            return pass;
        })
        .AsSingle();
}

}  // namespace Ads
