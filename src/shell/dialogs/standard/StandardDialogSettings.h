#pragma once

#include "shell/dialogs/standard/ConfirmDialogSettings.h"
#include "shell/dialogs/standard/InfoDialogSettings.h"

namespace GameView {

// The settings the game starts with; features bind more of their own.
struct StandardDialogSettings {
    static ConfirmDialogSettings DefaultConfirm();
    static ConfirmDialogSettings OppositeConfirm();
    static InfoDialogSettings DefaultInfo();
};

}  // namespace GameView
