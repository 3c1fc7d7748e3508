#pragma once

#include "engine/GameObject.h"
#include "shell/dialogs/StartInstruction.h"

namespace GameView {

// Shows dialog panels one at a time; a pushed panel keeps the one it covers for later.
class IDialogPresenter {
public:
    virtual ~IDialogPresenter() = default;
    virtual bool IsAvailable() const = 0;
    virtual bool IsOpened() const = 0;
    virtual bool IsAnimating() const = 0;
    // Replaces the shown panel, which is destroyed once hidden.
    virtual void Open(engine::GameObject* panel, StartInstruction startInstruction) = 0;
    // Covers the shown panel, which comes back when this one closes.
    virtual void Push(engine::GameObject* panel, StartInstruction startInstruction) = 0;
    // Closes the shown panel, whichever it is.
    virtual void Close() = 0;
    // Whether the panel is the one shown: not covered, replaced or closed. A presenter that cannot
    // tell its panels apart takes any open one for it.
    virtual bool IsShown(const engine::GameObject& panel) const { return IsOpened(); }
    // For a panel closing itself: a second close, or one after the panel was replaced, must not
    // take the next dialog with it. True when it closed.
    bool CloseIfShown(const engine::GameObject& panel) {
        if (!IsShown(panel)) {
            return false;
        }
        Close();
        return true;
    }
    // Drops every panel: the covered ones at once, the shown one with its hide.
    virtual void Clear() = 0;
};

}  // namespace GameView
