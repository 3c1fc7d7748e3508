/*
 * Puts together the last chance's own presenter and the manager that opens dialogs on it.
 */
#include "ui/gameover/GameOverDialogSystem.h"

namespace GameView {

std::shared_ptr<GameOverDialogSystem> GameOverDialogSystem::Create(di::Container& context) {
    auto system = std::make_shared<GameOverDialogSystem>();
    system->DialogPresenter =
        std::make_shared<DefaultDialogPresenter>(std::make_shared<DialogEventsDispatcher>());
    // The member DialogManager hides the type of the same name here, hence the GameView qualifier.
    system->DialogManager = std::make_shared<GameView::DialogManager>(
        system->DialogPresenter, context.Resolve<GameView::DialogManager::IDialogFactory>());
    return system;
}

}  // namespace GameView
