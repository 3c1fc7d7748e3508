/*
 * A dialog handler that shares ownership of the hint manager and reacts to opening only: OnClose
 * is empty, so a hint hidden by a dialog is not brought back afterwards.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "shell/dialogs/IDialogHandler.h"
#include "shell/hints/PopUpHintManager.h"

namespace GameView {

// Hides the hint when a dialog opens.
class HintHideDialogHandler final : public IDialogHandler {
public:
    using Inject = di::Deps<PopUpHintManager>;
    explicit HintHideDialogHandler(std::shared_ptr<PopUpHintManager> hintManager);

    void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog) override;
    void OnClose() override {}

private:
    std::shared_ptr<PopUpHintManager> m_HintManager;
};

}  // namespace GameView
