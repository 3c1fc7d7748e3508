/*
 * Looks up the description of a locked item and passes it to the information dialog, if both
 * exist.
 */
#include "shell/guards/unlock/UnlockDialogManager.h"

#include <utility>

#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/guards/unlock/IInfoDialogManager.h"
#include "values/Assert.h"

namespace GameView {

UnlockDialogManager::UnlockDialogManager(std::shared_ptr<IInfoDialogManager> dialogManager,
                                         std::shared_ptr<GuardUnlockInfo> unlockInfo,
                                         std::string unlockDialogName)
    : m_DialogManager(std::move(dialogManager)),
      m_UnlockInfo(std::move(unlockInfo)),
      m_UnlockDialogName(std::move(unlockDialogName)) {
    // Only the infos are asserted, since a null dialog manager is an accepted state that turns
    // Show into a no-op.
    DebugUtils::Assert::IsNotNull(m_UnlockInfo);
    DebugUtils::Assert::IsNotEmpty(m_UnlockDialogName);
}

void UnlockDialogManager::Show(const std::string& itemName,
                               const std::optional<std::string>& customDialogName) {
    if (!m_DialogManager || !m_UnlockInfo) {
        return;
    }
    if (auto description = m_UnlockInfo->GetUnlockDescription(itemName)) {
        // Only nullopt selects the default name; an empty custom name would be passed on as it is.
        m_DialogManager->Info(customDialogName.value_or(m_UnlockDialogName), *description);
    }
}

}  // namespace GameView
