/*
 * Wires the game speed feature into the container, with one shared instance per binding. The
 * effect timer comes from a factory method that resolves ITimer and adds the durations, while the
 * other classes are left to the container to build. Consumers mostly ask for interfaces, so an
 * implementation can be swapped here without touching them.
 */
#include "core/speedup/SpeedUpTimeInstaller.h"

#include "core/gameover/IResurrectionHandler.h"
#include "core/speedup/GameSpeedSwitcher.h"
#include "core/speedup/ISpeedUpTimeDialogDelegate.h"
#include "core/speedup/ISpeedUpTimePanelDelegate.h"
#include "core/speedup/ITimer.h"
#include "core/speedup/OldSpeedUpPanelUserAction.h"
#include "core/speedup/OldSpeedUpTimePanelDelegate.h"
#include "core/speedup/RewardedVideoGamePauseRewardActivator.h"
#include "core/speedup/RewardedVideoGameSpeedUpRewardActivator.h"
#include "core/speedup/ServerTimeSpeedUpSaveHandler.h"
#include "core/speedup/SpeedUpManager.h"
#include "core/speedup/SpeedUpResurrectionHandler.h"
#include "core/speedup/SpeedUpServerTimeHandler.h"
#include "core/speedup/SpeedUpServerTimer.h"
#include "core/speedup/SpeedUpTimeDialogDelegate.h"
#include "core/speedup/TimeTicketsCostComponent.h"
#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/ITicketsCostComponent.h"
#include "frame/save/ISaveHandler.h"

namespace GameView {

void SpeedUpTimeInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameSpeedSwitcher>().AsSingle();
    // The constructor takes two plain time spans besides the timer, so a factory supplies them.
    // The factory is only passed here, not called.
    container.Bind<SpeedUpEffectTimer>().FromMethod(&CreateSpeedUpEffectTimer).AsSingle();
    container.Bind<SpeedUpManager>().AsSingle();
    container.Bind<OldSpeedUpPanelUserAction>().AsSingle();
    container.Bind<ISpeedUpTimePanelDelegate>().To<OldSpeedUpTimePanelDelegate>().AsSingle();
    container.Bind<ISpeedUpTimeDialogDelegate>().To<SpeedUpTimeDialogDelegate>().AsSingle();
    // Two activators are bound to this same interface, one for pause and one for speed-up, so the
    // second binding adds to the first and must not replace it.
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoGamePauseRewardActivator>()
        .AsSingle();
    container.Bind<Ads::IRewardedVideoRewardActivator>()
        .To<RewardedVideoGameSpeedUpRewardActivator>()
        .AsSingle();
    container.Bind<GameCore::IResurrectionHandler>().To<SpeedUpResurrectionHandler>().AsSingle();
    container.Bind<Ads::ITicketsCostComponent>()
        .To<TimeTicketsCostComponent>()
        .WithArguments(TicketsCost)
        .AsSingle();
    // Registered under its own type as well as its interfaces, because SpeedUpServerTimeHandler
    // takes the concrete class. Both must reach the same instance to share one deadline.
    container.BindInterfacesAndSelfTo<SpeedUpServerTimer>().AsSingle();
    container.Bind<TimeUtils::IServerTimeHandler>().To<SpeedUpServerTimeHandler>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<ServerTimeSpeedUpSaveHandler>().AsSingle();
}

std::shared_ptr<SpeedUpEffectTimer> SpeedUpTimeInstaller::CreateSpeedUpEffectTimer(di::Container& container) {
    // Zero gets GamePauseDuration, five minutes; First gets zero, which SpeedUpEffectTimer treats
    // as untimed.
    return std::make_shared<SpeedUpEffectTimer>(container.Resolve<ITimer>(), GamePauseDuration,
                                                ProjectUtils::TimeSpan::zero());
}

}  // namespace GameView
