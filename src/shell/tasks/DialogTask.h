#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"

namespace GameTasks {

// Opens a dialog by name when its turn comes, and is done once no dialog at all is open. A
// feature may derive from it to choose its locations, fill the opened dialog or make it wait.
class DialogTask : public ITask {
public:
    DialogTask(std::shared_ptr<GameView::DialogManager> dialogManager, std::string dialogName, int priority);

    int Priority() const final { return m_Priority; }
    bool IsReady(std::string_view location) final { return AcceptLocation(location); }
    void Start(std::string_view location) final;
    bool IsCompleted() final;
    bool DoNotRemove() const final { return false; }

    const std::string& DialogName() const { return m_DialogName; }

protected:
    // Every location by default.
    virtual bool AcceptLocation(std::string_view location) { return true; }
    // The opened panel, null when nothing opened.
    virtual void OnDialogOpened(engine::GameObject* dialogObject) {}
    // What the dialog waits for before it shows; none by default.
    virtual GameView::StartInstruction StartInstruction() { return nullptr; }

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::string m_DialogName;
    int m_Priority;
};

}  // namespace GameTasks
