#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "shell/dialogs/DefaultDialogPresenter.h"
#include "shell/dialogs/DialogManager.h"
#include "tutorial/dialogs/TutorialDialogBehaviours.h"
#include "tutorial/overlay/WaitUntilDone.h"
#include "util/ui/ObjectLink.h"

namespace Tutorial {

// Shows one message at a time in the open tutorial dialog and hands the steps a wait that ends
// when the player continues. The open dialog takes every message until it is hidden, whatever
// speaker the next message names.
class DialogPerformer {
public:
    explicit DialogPerformer(std::shared_ptr<GameView::DialogManager> dialogManager);

    // None when no dialog could be opened, or it has no panel component.
    std::shared_ptr<WaitUntilDone> ShowAndWait(std::string_view dialogName, std::string message,
                                               std::optional<MessageArgs> args);
    void Hide();
    engine::GameObject* GetDialog() const { return m_Dialog.Get(); }

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    ProjectUtils::ObjectLink m_Dialog;
};

// The tutorial's own dialogs: a presenter whose dispatcher has no handlers, so the game's dialog
// handlers never hear of them, and a manager over it and the tutorial's templates.
struct TutorialDialogSystem {
    std::shared_ptr<GameView::DefaultDialogPresenter> DialogPresenter;
    std::shared_ptr<GameView::DialogManager> DialogManager;
};

}  // namespace Tutorial
