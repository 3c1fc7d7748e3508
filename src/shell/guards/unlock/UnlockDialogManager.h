/*
 * Joins the unlock texts to a dialog, whose name is fixed at construction but can be replaced for
 * a single call.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/guards/unlock/IInfoDialogManager.h"

namespace GameView {

// Explains a locked item in the information dialog.
class UnlockDialogManager {
public:
    static constexpr const char* DefaultDialogName = "Default";

    // dialogManager may be null; unlockInfo and a non-empty unlockDialogName are required.
    UnlockDialogManager(std::shared_ptr<IInfoDialogManager> dialogManager,
                        std::shared_ptr<GuardUnlockInfo> unlockInfo, std::string unlockDialogName);

    // itemName is the guard tag. Nothing opens when it has no description.
    void Show(const std::string& itemName, const std::optional<std::string>& customDialogName = std::nullopt);

private:
    std::shared_ptr<IInfoDialogManager> m_DialogManager;
    std::shared_ptr<GuardUnlockInfo> m_UnlockInfo;
    std::string m_UnlockDialogName;
};

}  // namespace GameView
