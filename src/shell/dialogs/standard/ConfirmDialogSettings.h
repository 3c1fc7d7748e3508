#pragma once

#include <string>

#include "shell/dialogs/standard/DialogText.h"

namespace GameView {

// A named kind of confirmation: the dialog it opens and its texts.
struct ConfirmDialogSettings {
    std::string Name;
    DialogText Dialog;
    DialogText Title;
    DialogText Message;
    DialogText ConfirmLabel;
    DialogText DeclineLabel;

    bool IsFull() const { return Dialog && Title && Message && ConfirmLabel && DeclineLabel; }
    // Every field without a value takes the one of settings.
    void Fill(const ConfirmDialogSettings& settings);
};

}  // namespace GameView
