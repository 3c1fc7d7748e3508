/*
 * Answers which dialog shows a grant's stars, falling back to the default name for actions without
 * their own.
 */
#include "rewards/stars/StarsDialogSettings.h"

#include "values/Assert.h"

namespace RewardSystem {

std::string StarsDialogSettings::GetDialogName(std::string_view action) const {
    const auto it = m_CustomDialogNames.find(action);
    return it != m_CustomDialogNames.end() ? it->second : m_DefaultDialogName;
}

void StarsDialogSettings::IgnoreAction(std::string action) {
    DebugUtils::Assert::IsNotEmpty(action);
    // Keeps an empty action out of the set even where the assertion does not stop execution.
    if (!action.empty()) {
        m_IgnoreActions.insert(std::move(action));
    }
}

void StarsDialogSettings::SetCustomDialogName(std::string action, std::string dialogName) {
    DebugUtils::Assert::IsNotEmpty(action);
    DebugUtils::Assert::IsNotEmpty(dialogName);
    if (!action.empty() && !dialogName.empty()) {
        // A later name for the same action replaces the earlier one.
        m_CustomDialogNames.insert_or_assign(std::move(action), std::move(dialogName));
    }
}

}  // namespace RewardSystem
