/*
 * Binds the video reward and the tickets cost for one timer, chosen by the template argument. Both
 * factories take the SpeedUpTable and the same TInfo, so these two must be bound by the time
 * either is resolved.
 */
#pragma once

#include <memory>

#include "core/speedup/ads/DefaultInstantSpeedUpRewardActivator.h"
#include "core/speedup/ads/DefaultInstantSpeedUpTicketsCostComponent.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "core/speedup/ads/SpeedUpTable.h"
#include "di/Container.h"

namespace MetaGame {

// A timer's speed-up at its location: a video takes its step off, tickets end it. TInfo is bound
// as itself.
template <class TInfo>
void BindInstantSpeedUp(di::Container& container) {
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<Ads::IRewardedVideoRewardActivator> {
            // Asks for TInfo and not for Ads::ISpeedUpInfo, because both the quests' countdown and
            // the spaceport bind that interface; the concrete type ties the reward to its own
            // timer.
            return std::make_shared<Ads::DefaultInstantSpeedUpRewardActivator>(c.Resolve<Ads::SpeedUpTable>(),
                                                                               c.Resolve<TInfo>());
        })
        .AsSingle();
    container.Bind<Ads::ITicketsCostComponent>()
        .FromMethod([](di::Container& c) -> std::shared_ptr<Ads::ITicketsCostComponent> {
            return std::make_shared<Ads::DefaultInstantSpeedUpTicketsCostComponent>(
                c.Resolve<Ads::SpeedUpTable>(), c.Resolve<TInfo>());
        })
        .AsSingle();
}

}  // namespace MetaGame
