/*
 * Registers the handlers as raw pointers with the dispatcher, while the shared pointers in
 * m_Handlers keep them alive as long as this object.
 */
#include "shell/dialogs/DialogHandlersInstaller.h"

#include <utility>

#include "frame/objects/TemplateSource.h"

namespace GameView {

DialogHandlersInstaller::DialogHandlersInstaller(std::shared_ptr<DialogEventsDispatcher> dispatcher,
                                                 std::vector<std::shared_ptr<IDialogHandler>> handlers)
    : m_Handlers(std::move(handlers)) {
    for (const auto& handler : m_Handlers) {
        dispatcher->AddHandler(handler.get());
    }
}

}  // namespace GameView
