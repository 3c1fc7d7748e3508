/*
 * Connects the end of a life to its dialogs and wires the objects involved into the container.
 * When the game loop reports a game over, GameOverTrigger opens the last-chance dialog through the
 * manager held by GameOverDialogSystem. A resurrection reaches DialogCloseResurrectionHandler,
 * which closes that dialog or reopens the game scene. The trigger, the closing handler and the
 * overlay layer must share one GameOverDialogSystem, and GameOverDialogPresenterInstaller supplies
 * it to the bindings of GameOverDialogInstaller.
 */
#include "ui/gameover/GameOverSystem.h"

#include <stdexcept>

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
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareGroup.h"
#include "engine/Log.h"
#include "frame/game/ISceneBuilder.h"
#include "frame/objects/TemplateSource.h"
#include "platform/Clocks.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/DialogLayerClient.h"
#include "ui/gameover/GameOverDialogs.h"
#include "ui/gameover/GameOverScene.h"

namespace GameView {

// Gives game-over dialogs a presenter, an events dispatcher and a manager of their own, while the
// dialog factory is the one the container already has.
std::shared_ptr<GameOverDialogSystem> GameOverDialogSystem::Create(di::Container& context) {
    auto system = std::make_shared<GameOverDialogSystem>();
    system->DialogPresenter =
        std::make_shared<DefaultDialogPresenter>(std::make_shared<DialogEventsDispatcher>());
    // The type is qualified because inside this member function the bare name DialogManager means
    // the data member.
    system->DialogManager = std::make_shared<GameView::DialogManager>(
        system->DialogPresenter, context.Resolve<GameView::DialogManager::IDialogFactory>());
    return system;
}

GameOverTrigger::GameOverTrigger(std::shared_ptr<GameView::DialogManager> dialogManager)
    : m_DialogManager(std::move(dialogManager)) {
    // Tests the member, as the parameter is empty after the move. Throwing here reports bad wiring
    // at construction, not at the first game over.
    if (!m_DialogManager) {
        throw std::invalid_argument("GameOverTrigger: the dialog manager is required");
    }
}

void GameOverTrigger::OnGameOver() {
    m_DialogManager->Open(DialogName);
}

DialogCloseResurrectionHandler::DialogCloseResurrectionHandler(
    std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer, std::shared_ptr<IDialogPresenter> presenter)
    : m_SceneTransfer(std::move(sceneTransfer)), m_Presenter(std::move(presenter)) {
    if (!m_SceneTransfer || !m_Presenter) {
        throw std::invalid_argument(
            "DialogCloseResurrectionHandler: the scene transfer and presenter are required");
    }
}

// A resurrection from InApp goes through the scene transfer and does not call Close; other sources
// close the dialog on top of the running scene.
void DialogCloseResurrectionHandler::OnResurrection(GameCore::ResurrectionSource source) {
    if (source == GameCore::ResurrectionSource::InApp) {
        m_SceneTransfer->OpenGameScene(true);
    } else {
        m_Presenter->Close();
    }
}

void GameOverDialogPresenterInstaller::InstallBindings(di::Container& container) {
    // Bound as a single instance, since a second one would have another presenter, and closing
    // there would leave the opened dialog on screen.
    container.Bind<GameOverDialogSystem>().FromMethod(&GameOverDialogSystem::Create).AsSingle();
    // The game scene's game-over overlay becomes the layer of the game-over presenter.
    container.Bind<ISceneOverlayClient>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<DialogLayerClient>(
                context.Resolve<GameOverDialogSystem>()->DialogPresenter, SceneOverlay::GameOver);
        })
        .AsSingle();
}

void GameOverDialogInstaller::InstallBindings(di::Container& container) {
    container.Bind<GameCore::GameOverTimer>()
        .FromMethod([](di::Container& context) {
            // The device's own monotonic clock: the countdown runs offline and in fractions of
            // a second.
            std::shared_ptr<platform::IRealClock> clock = context.TryResolve<platform::IRealClock>();
            // A clock bound in the container takes precedence, which lets a host or a test drive
            // the countdown; the system clock is the fallback.
            if (!clock) {
                clock = std::make_shared<platform::SystemRealClock>();
            }
            // The lambda holds the shared pointer by value, so the clock lives as long as the
            // timer that calls it. The timer is a single instance because the dialog, its bar,
            // colour and seconds label are injected with it separately and must read the same
            // countdown.
            return std::make_shared<GameCore::GameOverTimer>([clock] { return clock->Now(); },
                                                             TimerDurationSeconds);
        })
        .AsSingle();
    container.Bind<GameCore::LastChanceDispatcher>().AsSingle();
    // Makes one reporter available both under its own type and under the interfaces it implements.
    container.BindInterfacesAndSelfTo<GameCore::ResurrectionReporter>().AsSingle();
    container.Bind<GameCore::ILastChanceHandler>().To<GameCore::GameOverPerformer>().AsSingle();
    container.Bind<GameCore::Resurrection>().AsSingle();
    // The first of four bindings of this interface written here: welfare, life energy, game state
    // and, last, the dialog.
    container.Bind<GameCore::IResurrectionHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameCore::WelfareResurrectionHandler>(
                context.Resolve<GameCore::WelfareGroup>(), WelfareRestoringValue);
        })
        .AsSingle();
    container.Bind<GameCore::IResurrectionHandler>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<GameCore::LifeTimeResurrectionHandler>(
                context.Resolve<GameCore::LifeTime>(), LifeEnergyRestoringValue,
                LifeEnergyFullRestoringValue);
        })
        .AsSingle();
    container.Bind<GameCore::IResurrectionHandler>().To<GameCore::GameStateResurrectionHandler>().AsSingle();
    container.Bind<GameCore::IResurrectionHandler>()
        .FromMethod([](di::Container& context) {
            // Takes the presenter from GameOverDialogSystem, the same one GameOverTrigger opens
            // on, so that Close reaches the last-chance dialog.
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
            // Uses the game-over manager and not a general DialogManager, so the dialog appears on
            // the layer bound to SceneOverlay::GameOver.
            return std::make_shared<GameOverTrigger>(context.Resolve<GameOverDialogSystem>()->DialogManager);
        })
        .AsSingle();
    container.Bind<ProjectUtils::ISceneBuilder>().To<GameOverSceneBuilder>().AsSingle();
    // The dialog table refers to its panels by path, so their templates are bound along with the
    // code that opens them.
    ProjectUtils::BindTemplates<GameOverDialogTemplates>(container);
}

}  // namespace GameView
