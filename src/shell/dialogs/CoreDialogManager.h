#pragma once

#include <memory>
#include <string>

#include "core/IDialogManager.h"
#include "di/Deps.h"
#include "shell/dialogs/DialogManager.h"

namespace GameView {

// The core's way to open a dialog by name, over a dialog manager.
class CoreDialogManager final : public IDialogManager {
public:
    using Inject = di::Deps<DialogManager>;

    explicit CoreDialogManager(std::shared_ptr<DialogManager> manager);
    void Open(const std::string& dialogName) override;

private:
    std::shared_ptr<DialogManager> m_Manager;
};

}  // namespace GameView
