#pragma once

#include <memory>
#include <vector>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "shell/dialogs/DialogPresenter.h"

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

// The main dialog presenter with its dispatcher and handlers, and the standard dialogs with
// their default settings and panels.
class DialogPresenterInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The dialog factory over the dialogs of every bound template source and the main dialog manager
// (also as the core's IDialogManager).
class DialogManagerInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
