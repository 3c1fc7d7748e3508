/*
 * Completes the unset fields of one info dialog's settings from another's; the name is not
 * touched.
 */
#include "shell/dialogs/standard/InfoDialogSettings.h"

namespace GameView {

void InfoDialogSettings::Fill(const InfoDialogSettings& settings) {
    FillField(Dialog, settings.Dialog);
    FillField(Title, settings.Title);
    FillField(Message, settings.Message);
    FillField(DoneLabel, settings.DoneLabel);
}

}  // namespace GameView
