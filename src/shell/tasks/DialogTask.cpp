/*
 * Opens the named dialog when started and from then on reports completion from the dialog
 * manager's overall state.
 */
#include "shell/tasks/DialogTask.h"

#include <utility>

#include "values/Assert.h"

namespace GameTasks {

DialogTask::DialogTask(std::shared_ptr<GameView::DialogManager> dialogManager, std::string dialogName,
                       int priority)
    : m_DialogManager(std::move(dialogManager)), m_DialogName(std::move(dialogName)), m_Priority(priority) {
    DebugUtils::Assert::IsTrue(m_DialogManager != nullptr);
    DebugUtils::Assert::IsNotEmpty(m_DialogName);
}

void DialogTask::Start(std::string_view location) {
    if (!m_DialogManager) {
        return;
    }
    engine::GameObject* dialog = m_DialogManager->Open(m_DialogName, StartInstruction());
    // Called even when nothing opened, so an override must accept null.
    OnDialogOpened(dialog);
}

bool DialogTask::IsCompleted() {
    // Asks about any open dialog, not this one alone; without a manager the task is done at once.
    return !m_DialogManager || !m_DialogManager->IsOpened();
}

}  // namespace GameTasks
