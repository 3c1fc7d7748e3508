#pragma once

#include <memory>
#include <vector>

#include "di/Container.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/dialogs/IDialogHandler.h"

namespace GameView {

// Registers every bound dialog handler with the main dispatcher, in binding order, and keeps them.
class DialogHandlersInstaller {
public:
    using Inject = di::Deps<DialogEventsDispatcher, std::vector<std::shared_ptr<IDialogHandler>>>;

    DialogHandlersInstaller(std::shared_ptr<DialogEventsDispatcher> dispatcher,
                            std::vector<std::shared_ptr<IDialogHandler>> handlers);

private:
    std::vector<std::shared_ptr<IDialogHandler>> m_Handlers;
};

}  // namespace GameView
