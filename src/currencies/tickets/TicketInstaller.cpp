#include "currencies/tickets/TicketInstaller.h"

#include "core/speedup/ads/RewardedVideoRewardActivator.h"
#include "core/speedup/ads/SpeedUpTable.h"
#include "currencies/tickets/CoinsToTicketsConvertor.h"
#include "currencies/tickets/ITicketsObserver.h"
#include "currencies/tickets/RewardedVideoTickerRewardActivator.h"
#include "currencies/tickets/RewardedVideoTicketsLauncher.h"
#include "currencies/tickets/TicketSaveHandler.h"
#include "currencies/tickets/TicketsBalance.h"
#include "currencies/tickets/TicketsDispatcher.h"
#include "currencies/tickets/TicketsManager.h"
#include "currencies/tickets/TicketsProcessor.h"
#include "currencies/tickets/TicketsProcessorDecorator.h"
#include "currencies/tickets/TicketsReporter.h"
#include "currencies/tickets/UserPropsSource.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/IUserPropsSource.h"

namespace Tickets {

void TicketInstaller::InstallBindings(di::Container& container) {
    container.Bind<TicketsBalance>().AsSingle();
    // The observers are added once it exists, so that an observer may itself need the dispatcher.
    container.Bind<TicketsDispatcher>().AsSingle().OnInstantiated(
        [](di::Container& context, TicketsDispatcher& dispatcher) {
            for (auto& observer : context.ResolveAll<ITicketsObserver>()) {
                dispatcher.AddObserver(std::move(observer));
            }
        });
    container.Bind<ITicketsProcessor>().To<TicketsProcessor>().AsSingle();
    container.Decorate<ITicketsProcessor>().With<TicketsProcessorDecorator>();
    container.Bind<SaveSystem::ISaveHandler>().To<TicketSaveHandler>().AsSingle();
    container.Bind<ITicketsObserver>().To<TicketsReporter>().AsSingle();
    container.Bind<Statistics::IUserPropsSource>().To<UserPropsSource>().AsSingle();
    // The prices and rewards of the video places, and a tickets-only launch. The registries read
    // every price and reward when first asked, once all features have bound theirs.
    container.Bind<Ads::CoinsToTicketsConvertor>()
        .FromMethod([] {
            return std::make_shared<Ads::CoinsToTicketsConvertor>(
                Ads::CoinsToTicketsConvertor::CoinsToTicketsConvertTable());
        })
        .AsSingle();
    container.Bind<Ads::SpeedUpTable>()
        .FromMethod([] {
            return std::make_shared<Ads::SpeedUpTable>(Ads::SpeedUpTable::TicketsSpeedUpTable(),
                                                       Ads::SpeedUpTable::VideoSpeedUpTable());
        })
        .AsSingle();
    container.Bind<Ads::TicketsManager>().AsSingle();
    container.Bind<Ads::RewardedVideoRewardActivator>().AsSingle();
    container.Bind<Ads::RewardedVideoTicketsLauncher>().AsSingle();
    // The tickets dialog's icons and page stand with the store window, which the tickets cannot see.
    container.Bind<Ads::IRewardedVideoRewardActivator>().To<RewardedVideoTickerRewardActivator>().AsSingle();
}

}  // namespace Tickets
