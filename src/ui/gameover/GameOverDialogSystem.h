#pragma once

#include <memory>

#include "di/Container.h"
#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/dialogs/DialogManager.h"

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

}  // namespace GameView
