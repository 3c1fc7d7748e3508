/*
 * Keeps a list of distinct, non-null handlers and passes open and close notices to them from a
 * copy of that list.
 */
#include "shell/dialogs/DialogEventsDispatcher.h"

#include <algorithm>

namespace GameView {

void DialogEventsDispatcher::AddHandler(IDialogHandler* handler) {
    if (handler && !HasHandler(handler)) {
        m_Handlers.push_back(handler);
    }
}

void DialogEventsDispatcher::RemoveHandler(IDialogHandler* handler) {
    // Removing a handler that is not registered changes nothing.
    std::erase(m_Handlers, handler);
}

bool DialogEventsDispatcher::HasHandler(const IDialogHandler* handler) const {
    return std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end();
}

void DialogEventsDispatcher::OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog) {
    // A handler may remove itself or others while the notice runs.
    const std::vector<IDialogHandler*> handlers = m_Handlers;
    for (IDialogHandler* handler : handlers) {
        // The copy may still hold a handler removed earlier in this pass, perhaps already
        // destroyed, so it is checked before the call. One added during the pass waits for the
        // next notice.
        if (HasHandler(handler)) {
            handler->OnOpen(dialog, prevDialog);
        }
    }
}

void DialogEventsDispatcher::OnClose() {
    const std::vector<IDialogHandler*> handlers = m_Handlers;
    for (IDialogHandler* handler : handlers) {
        if (HasHandler(handler)) {
            handler->OnClose();
        }
    }
}

}  // namespace GameView
