#pragma once

#include <memory>

#include "core/gameover/IResurrectionHandler.h"
#include "core/gameover/ResurrectionSource.h"
#include "core/loop/GameLoop.h"
#include "di/Container.h"
#include "di/IInstaller.h"
#include "frame/game/ISceneTransfer.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenter.h"
#include "shell/scene/SceneOverlays.h"

namespace GameView {

// The dialogs of the last chance have a presenter and a manager of their own, on the game-over
// layer under every other dialog layer; the confirmation opens on the main manager, above it.
struct GameOverDialogSystem {
    std::shared_ptr<DefaultDialogPresenter> DialogPresenter;
    std::shared_ptr<GameView::DialogManager> DialogManager;

    // A fresh dispatcher without handlers, a presenter over it and a manager over that presenter
    // and the game's dialog factory.
    static std::shared_ptr<GameOverDialogSystem> Create(di::Container& context);
};

// The last of the game-over handlers: opens the last chance.
class GameOverTrigger final : public GameCore::GameLoop::IGameOverHandler {
public:
    static constexpr const char* DialogName = "GameOver";

    explicit GameOverTrigger(std::shared_ptr<GameView::DialogManager> dialogManager);

    void OnGameOver() override;

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

// After a video the last-chance dialog closes over the running game; after a purchase the game
// scene opens again (the purchase may have been made in another scene).
class DialogCloseResurrectionHandler final : public GameCore::IResurrectionHandler {
public:
    DialogCloseResurrectionHandler(std::shared_ptr<ProjectUtils::ISceneTransfer> sceneTransfer,
                                   std::shared_ptr<IDialogPresenter> presenter);

    void OnResurrection(GameCore::ResurrectionSource source) override;

private:
    std::shared_ptr<ProjectUtils::ISceneTransfer> m_SceneTransfer;
    std::shared_ptr<IDialogPresenter> m_Presenter;
};

// Root list position 41: the game-over dialog system, and the game-over layer of the game scene.
class GameOverDialogPresenterInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// Root list position 71: the countdown, the last-chance handlers, the resurrection with its
// handlers, the game-over scene's data and screens, and the trigger of the last chance.
class GameOverDialogInstaller final : public di::IInstaller {
public:
    static constexpr double TimerDurationSeconds = 10.0;
    static constexpr double WelfareRestoringValue = 30.0;
    static constexpr double LifeEnergyRestoringValue = 6.0;
    // Five years of life energy, in months.
    static constexpr double LifeEnergyFullRestoringValue = 5.0 * 12.0;

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
