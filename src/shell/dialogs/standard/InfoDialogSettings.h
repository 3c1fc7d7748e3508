#pragma once

#include <string>

#include "shell/dialogs/standard/DialogText.h"

namespace GameView {

// A named kind of information dialog.
struct InfoDialogSettings {
    std::string Name;
    DialogText Dialog;
    DialogText Title;
    DialogText Message;
    DialogText DoneLabel;

    bool IsFull() const { return Dialog && Title && Message && DoneLabel; }
    void Fill(const InfoDialogSettings& settings);
};

}  // namespace GameView
