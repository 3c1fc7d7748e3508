#pragma once

#include "engine/GameObject.h"

namespace GameView {

// Told when a dialog shows over another one (or over none) and when the last one has closed.
class IDialogHandler {
public:
    virtual ~IDialogHandler() = default;
    // prevDialog: the panel it replaced, null when none.
    virtual void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog) = 0;
    virtual void OnClose() = 0;
};

}  // namespace GameView
