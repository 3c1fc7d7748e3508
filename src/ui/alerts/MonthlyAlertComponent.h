#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/loop/GameLoop.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/TasksQueue.h"
#include "ui/alertlevels/IAlertLevel.h"
#include "ui/alerts/AlertRepeat.h"

namespace GameView {

// What the monthly warnings share: at each month start the warning reads its level and, when it is
// above the quiet level, queues its dialog on the tasks queue. The owner of a warning that shows
// when rising resets it on a load, a new life and a new session.
class MonthlyAlertComponent : public GameCore::GameLoop::IComponent {
public:
    void NextDay(GameCore::Calendar& calendar) final;

    // The quiet level of a warning that shows when rising.
    std::uint32_t CurrentLevel() const { return m_CurrentLevel; }

protected:
    MonthlyAlertComponent(AlertType type, AlertRepeat repeat, std::shared_ptr<const IAlertLevel> level,
                          std::shared_ptr<GameTasks::TasksQueue> queue,
                          std::shared_ptr<DialogManager> dialogManager);

    // This month's level of the warning.
    virtual std::uint32_t ReadLevel() = 0;
    // The dialog that shows a level above the quiet one.
    virtual std::string_view DialogFor(std::uint32_t level) const = 0;

    void ResetCurrentLevel();

private:
    AlertType m_Type;
    AlertRepeat m_Repeat;
    std::shared_ptr<const IAlertLevel> m_Level;
    std::shared_ptr<GameTasks::TasksQueue> m_Queue;
    std::shared_ptr<DialogManager> m_DialogManager;
    std::uint32_t m_CurrentLevel = 0;
};

}  // namespace GameView
