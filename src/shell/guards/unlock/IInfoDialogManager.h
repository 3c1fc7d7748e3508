#pragma once

#include <string>

namespace GameView {

// The standard information dialog, as the unlock dialog needs it. Implemented by the standard dialog
// manager; without it no unlock dialog opens.
class IInfoDialogManager {
public:
    virtual ~IInfoDialogManager() = default;
    // No title, no done label, no completion: the dialog's settings give them.
    virtual void Info(const std::string& dialogName, const std::string& message) = 0;
};

}  // namespace GameView
