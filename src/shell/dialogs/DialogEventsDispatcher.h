#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "shell/dialogs/IDialogHandler.h"

namespace GameView {

// Passes the dialog notices on to its handlers in registration order. It does not own them: a
// handler removes itself before it goes away.
class DialogEventsDispatcher {
public:
    // A handler already registered is not added twice.
    void AddHandler(IDialogHandler* handler);
    void RemoveHandler(IDialogHandler* handler);
    bool HasHandler(const IDialogHandler* handler) const;

    void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog);
    void OnClose();

private:
    std::vector<IDialogHandler*> m_Handlers;
};

}  // namespace GameView
