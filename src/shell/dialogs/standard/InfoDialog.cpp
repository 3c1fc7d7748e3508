/*
 * Gives each information kind the name of its settings, and "Default" to a value without a case of
 * its own.
 */
#include "shell/dialogs/standard/InfoDialog.h"

namespace GameView {

std::string_view ToString(InfoDialog dialog) {
    switch (dialog) {
        case InfoDialog::Alert:
            return "Alert";
        case InfoDialog::Unlock:
            return "Unlock";
        case InfoDialog::Default:
            break;
    }
    return "Default";
}

}  // namespace GameView
