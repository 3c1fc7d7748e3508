/*
 * Gives each confirmation kind the name of its settings, and "Default" to a value without a case
 * of its own.
 */
#include "shell/dialogs/standard/ConfirmDialog.h"

namespace GameView {

std::string_view ToString(ConfirmDialog dialog) {
    switch (dialog) {
        case ConfirmDialog::Opposite:
            return "Opposite";
        case ConfirmDialog::Default:
            break;
    }
    return "Default";
}

}  // namespace GameView
