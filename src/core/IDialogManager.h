#pragma once

#include <string>

namespace GameView {

// Opens a dialog by its name: what the core needs of the dialogs of the main game interface, which
// implements it. Injected as optional; without it no dialog opens. An unknown name opens nothing.
class IDialogManager {
public:
    virtual ~IDialogManager() = default;
    virtual void Open(const std::string& dialogName) = 0;
};

}  // namespace GameView
