/*
 * Binds the parts of the coins video reward around one shared CounterBasedReward. The activator
 * counts takes on it, the ticket price reads its amount, and the save handler stores and restores
 * it.
 */
#include "ads/video/VideoRewardInstaller.h"

#include <memory>

#include "ads/video/CoinsVideoButtonClient.h"
#include "ads/video/CounterBasedReward.h"
#include "ads/video/VideoRewardTemplates.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "shell/scene/ISceneOverlayClient.h"

namespace Ads::VideoReward {

void VideoRewardInstaller::InstallBindings(di::Container& container) {
    // Built by a method because the constructor takes plain values, a start of 500 coins and the
    // table of takes, which are not bound here.
    container.Bind<CounterBasedReward>()
        .FromMethod([](di::Container&) {
            return std::make_shared<CounterBasedReward>(
                ProjectUtils::BigNumber(CounterBasedReward::StartReward),
                CounterBasedReward::DefaultCountValues());
        })
        .AsSingle();
    // Resolves to the single reward above. With a second instance, takes would be counted on one
    // object while the save handler and the progress view read another.
    container.Bind<IReward>().To<CounterBasedReward>().FromResolve();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<Activator>().AsSingle();
    container.Bind<IRewardedVideoRewardActivator>().To<CoinsVideoRewardRewardActivator>().AsSingle();
    container.Bind<ITicketsCostComponent>().To<CoinsVideoRewardTicketsCostComponent>().AsSingle();
    container.Bind<GameView::ISceneOverlayClient>().To<CoinsVideoButtonClient>().AsSingle();
}

}  // namespace Ads::VideoReward
