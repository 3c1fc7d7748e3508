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
    virtual void Close() = 0;
    // Drops every panel: the covered ones at once, the shown one with its hide.
    virtual void Clear() = 0;
};

}  // namespace GameView
