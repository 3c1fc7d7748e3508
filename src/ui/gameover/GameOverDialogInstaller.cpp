/*
 * Registers what the last chance needs in the container: the countdown, the dispatcher, the
 * resurrection and its handlers, the game-over scene and the trigger that joins the game-over
 * handlers. Most objects are singles, so the dialog, its timer widgets and the handlers meet in
 * the same instances. The lambdas resolve their dependencies when the container calls them, not
 * while the bindings are made. GameOverDialogSystem is not bound here;
 * GameOverDialogPresenterInstaller has to supply it.
 */
#include "ui/gameover/GameOverDialogInstaller.h"

#include <memory>

#include "core/gameover/GameOverInfo.h"
#include "core/gameover/GameOverPerformer.h"
#include "core/gameover/GameOverReasonFormatter.h"
#include "core/gameover/GameOverTimer.h"
#include "core/gameover/GameStateResurrectionHandler.h"
#include "core/gameover/ILastChanceHandler.h"
#include "core/gameover/LastChanceDispatcher.h"
#include "core/gameover/LifeTimeResurrectionHandler.h"
#include "core/gameover/Resurrection.h"
#include "core/gameover/ResurrectionReporter.h"
#include "core/gameover/WelfareResurrectionHandler.h"
#include "core/loop/GameLoop.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "core/welfare/WelfareGroup.h"
#include "frame/game/ISceneBuilder.h"
#include "frame/game/ISceneTransfer.h"
#include "frame/objects/TemplateSource.h"
#include "platform/Clocks.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "ui/gameover/DialogCloseResurrectionHandler.h"
#include "ui/gameover/GameOverDialogSystem.h"
#include "ui/gameover/lastchance/GameOverDialogTemplates.h"
#include "ui/gameover/lastchance/GameOverTrigger.h"
#include "ui/gameover/scene/GameOverSceneBuilder.h"

namespace GameView {

void GameOverDialogInstaller::InstallBindings(di::Container& container) {
    // One timer for all: the dialog starts it and the bar, colour and seconds label read it, so a
    // second instance would leave them showing a countdown nobody started.
    container.Bind<GameCore::GameOverTimer>()
        .FromMethod([](di::Container& context) {
            // The device's own monotonic clock: the countdown runs offline and in fractions of
            // a second.
            std::shared_ptr<platform::IRealClock> clock = context.TryResolve<platform::IRealClock>();
            // A clock bound in the container wins, which lets a caller control the time; otherwise
            // the system clock is used.
            if (!clock) {
                clock = std::make_shared<platform::SystemRealClock>();
            }
            // The lambda holds its own shared pointer, so the clock lives as long as the function
            // that reads it.
            return std::make_shared<GameCore::GameOverTimer>([clock] { return clock->Now(); },
                                                             TimerDurationSeconds);
        })
        .AsSingle();
    container.Bind<GameCore::LastChanceDispatcher>().AsSingle();
    container.BindInterfacesAndSelfTo<GameCore::ResurrectionReporter>().AsSingle();
    container.Bind<GameCore::ILastChanceHandler>().To<GameCore::GameOverPerformer>().AsSingle();
    container.Bind<GameCore::Resurrection>().AsSingle();
    // The first of four bindings to the same interface: welfare, life time, game state and last
    // the dialog's closing. Each adds a handler, none replaces another.
    container.Bind<GameCore::IResurrectionHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameCore::WelfareResurrectionHandler>(
                context.Resolve<GameCore::WelfareGroup>(), WelfareRestoringValue);
        })
        .AsSingle();
    container.Bind<GameCore::IResurrectionHandler>()
        .FromMethod([](di::Container& context) {
            // The second value is the full restore, 5 * 12 = 60 months, against 6 for the ordinary
            // one.
            return std::make_shared<GameCore::LifeTimeResurrectionHandler>(
                context.Resolve<GameCore::LifeTime>(), LifeEnergyRestoringValue,
                LifeEnergyFullRestoringValue);
        })
        .AsSingle();
    container.Bind<GameCore::IResurrectionHandler>().To<GameCore::GameStateResurrectionHandler>().AsSingle();
    container.Bind<GameCore::IResurrectionHandler>()
        .FromMethod([](di::Container& context) {
            // The presenter comes from the game-over system, so the handler closes the last-chance
            // dialog and not one on the main presenter.
            return std::make_shared<DialogCloseResurrectionHandler>(
                context.Resolve<ProjectUtils::ISceneTransfer>(),
                context.Resolve<GameOverDialogSystem>()->DialogPresenter);
        })
        .AsSingle();
    container.Bind<GameCore::GameOverInfo>().AsSingle();
    container.Bind<GameCore::GameOverReasonFormatter>().AsSingle();
    // The core's own installer cannot see the interface: the trigger joins the game-over
    // handlers here, after the core's handler and the statistics one.
    container.Bind<GameCore::GameLoop::IGameOverHandler>()
        .FromMethod([](di::Container& context) {
            // The game-over system must be there, but the DefaultDialogPresenter is optional: with
            // none bound the trigger gets a null pointer.
            return std::make_shared<GameOverTrigger>(context.Resolve<GameOverDialogSystem>()->DialogManager,
                                                     context.TryResolve<DefaultDialogPresenter>());
        })
        .AsSingle();
    container.Bind<ProjectUtils::ISceneBuilder>().To<GameOverSceneBuilder>().AsSingle();
    ProjectUtils::BindTemplates<GameOverDialogTemplates>(container);
}

}  // namespace GameView
