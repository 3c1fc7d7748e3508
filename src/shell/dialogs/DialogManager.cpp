/*
 * Turns a dialog name into a shown panel. Open and Push both get the panel from Create and hand it
 * to the presenter only when it is not null, so a failure is logged once, in Create, and the
 * caller sees just the null.
 */
#include "shell/dialogs/DialogManager.h"

#include <utility>

#include "engine/Log.h"
#include "values/Assert.h"

namespace GameView {

DialogManager::DialogManager(std::shared_ptr<IDialogPresenter> presenter,
                             std::shared_ptr<IDialogFactory> factory)
    : m_Presenter(std::move(presenter)), m_Factory(std::move(factory)) {
    DebugUtils::Assert::IsTrue(m_Presenter != nullptr);
    DebugUtils::Assert::IsTrue(m_Factory != nullptr);
}

engine::GameObject* DialogManager::Create(std::string_view name) {
    // Asked before the factory, so that no panel is built when there is no layer to put it on.
    if (!m_Presenter->IsAvailable()) {
        engine::Log::Error("Dialog \"" + std::string(name) + "\" not opened: no dialog layer is attached");
        return nullptr;
    }
    engine::GameObject* panel = m_Factory->Create(name);
    if (!panel) {
        engine::Log::Error("Dialog \"" + std::string(name) + "\" is not registered");
    }
    return panel;
}

engine::GameObject* DialogManager::Open(std::string_view name, StartInstruction startInstruction) {
    engine::GameObject* panel = Create(name);
    if (panel) {
        m_Presenter->Open(panel, std::move(startInstruction));
    }
    return panel;
}

engine::GameObject* DialogManager::Push(std::string_view name, StartInstruction startInstruction) {
    engine::GameObject* panel = Create(name);
    if (panel) {
        m_Presenter->Push(panel, std::move(startInstruction));
    }
    return panel;
}

// Takes no name: which dialog goes is up to the presenter.
void DialogManager::Close() {
    m_Presenter->Close();
}

}  // namespace GameView
