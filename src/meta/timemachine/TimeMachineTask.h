/*
 * Wraps the offer as a task: it is ready while the offer can be performed, starts by performing it
 * and showing its dialog, and is complete when no dialog is open.
 */
#pragma once

#include <memory>
#include <string_view>

#include "meta/timemachine/TimeMachine.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"
#include "shell/tasks/TasksLocation.h"

namespace TimeMachineSystem {

// The offer on the main screen once the spaceport stands. Not installed: nothing offers the time
// machine in this game.
class TimeMachineTask final : public GameTasks::ITask {
public:
    static constexpr const char* DialogName = "TimeMachinePreview";

    TimeMachineTask(std::shared_ptr<TimeMachine> machine, std::shared_ptr<GameView::DialogManager> dialogs)
        : m_Machine(std::move(machine)), m_Dialogs(std::move(dialogs)) {}

    int Priority() const override { return 0; }
    bool DoNotRemove() const override { return true; }
    bool IsReady(std::string_view location) override {
        return (location == GameTasks::TasksLocation::Main ||
                location == GameTasks::TasksLocation::MainOnEnter) &&
               m_Machine->CouldBePerformed();
    }
    void Start(std::string_view) override {
        // Performing comes first, so the booster has its time before the dialog opens, and
        // IsReady() is false from here on, whether or not a dialog appears.
        m_Machine->Perform();
        m_Dialogs->Open(DialogName);
    }
    // Asks the manager as a whole and not for this dialog by name, so another open dialog holds
    // the task as well.
    bool IsCompleted() override { return !m_Dialogs->IsOpened(); }

private:
    std::shared_ptr<TimeMachine> m_Machine;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};

}  // namespace TimeMachineSystem
