/*
 * Forwards the core's request to the shared DialogManager, which must not be null because Open
 * uses it unchecked.
 */
#include "shell/dialogs/CoreDialogManager.h"

#include <utility>

#include "values/Assert.h"

namespace GameView {

CoreDialogManager::CoreDialogManager(std::shared_ptr<DialogManager> manager) : m_Manager(std::move(manager)) {
    DebugUtils::Assert::IsTrue(m_Manager != nullptr);
}

void CoreDialogManager::Open(const std::string& dialogName) {
    m_Manager->Open(dialogName);
}

}  // namespace GameView
