/*
 * Supplies the built-in dialog settings, with a panel name and texts given as localization keys.
 */
#include "shell/dialogs/standard/StandardDialogSettings.h"

#include "shell/dialogs/DialogNames.h"
#include "shell/dialogs/standard/ConfirmDialogSettings.h"
#include "shell/dialogs/standard/InfoDialogSettings.h"

namespace GameView {

ConfirmDialogSettings StandardDialogSettings::DefaultConfirm() {
    return {"Default", std::string(DialogNames::Confirm), "GUI/AreYouSure", "", "GUI/Yes", "GUI/No"};
}

ConfirmDialogSettings StandardDialogSettings::OppositeConfirm() {
    // Title, message and labels stay unset, so the manager fills them from its default
    // confirmation.
    return {"Opposite", std::string(DialogNames::ConfirmOpposite), {}, {}, {}, {}};
}

InfoDialogSettings StandardDialogSettings::DefaultInfo() {
    return {"Default", std::string(DialogNames::Info), "GUI/AlertTitle", "", "GUI/Ok"};
}

}  // namespace GameView
