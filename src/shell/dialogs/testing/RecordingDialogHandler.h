#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "shell/dialogs/IDialogHandler.h"

namespace GameView::Testing {

// Records the dialog notices as "Open(B,A)" and "Close", panels by name, "-" for none.
class RecordingDialogHandler final : public IDialogHandler {
public:
    void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog) override {
        Events.push_back("Open(" + Name(dialog) + "," + Name(prevDialog) + ")");
    }
    void OnClose() override { Events.push_back("Close"); }

    std::vector<std::string> Events;

private:
    static std::string Name(engine::GameObject* object) { return object ? object->GetName() : "-"; }
};

}  // namespace GameView::Testing
