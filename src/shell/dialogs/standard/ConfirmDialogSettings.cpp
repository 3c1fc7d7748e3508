/*
 * Completes one set of confirmation texts from another: fields that have a value keep it, and Name
 * is not touched.
 */
#include "shell/dialogs/standard/ConfirmDialogSettings.h"

namespace GameView {

void ConfirmDialogSettings::Fill(const ConfirmDialogSettings& settings) {
    FillField(Dialog, settings.Dialog);
    FillField(Title, settings.Title);
    FillField(Message, settings.Message);
    FillField(ConfirmLabel, settings.ConfirmLabel);
    FillField(DeclineLabel, settings.DeclineLabel);
}

}  // namespace GameView
