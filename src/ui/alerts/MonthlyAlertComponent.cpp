/*
 * Turns a level read at each month start into at most one queued dialog. The subclass supplies the
 * level and the dialog name, while IAlertLevel supplies the quiet level that must be exceeded. A
 * rising warning compares with its own stored mark; any other asks for the quiet level afresh, so
 * it repeats at each month start while the level stays above it.
 */
#include "ui/alerts/MonthlyAlertComponent.h"

#include <string>

#include "shell/tasks/DialogTask.h"
#include "values/Assert.h"

namespace GameView {

MonthlyAlertComponent::MonthlyAlertComponent(AlertType type, AlertRepeat repeat,
                                             std::shared_ptr<const IAlertLevel> level,
                                             std::shared_ptr<GameTasks::TasksQueue> queue,
                                             std::shared_ptr<DialogManager> dialogManager)
    : m_Type(type),
      m_Repeat(repeat),
      m_Level(std::move(level)),
      m_Queue(std::move(queue)),
      m_DialogManager(std::move(dialogManager)) {
    DebugUtils::Assert::IsNotNull(m_Level);
    DebugUtils::Assert::IsNotNull(m_Queue);
    DebugUtils::Assert::IsNotNull(m_DialogManager);
    if (m_Repeat == AlertRepeat::WhenRising) {
        ResetCurrentLevel();
    }
}

void MonthlyAlertComponent::NextDay(GameCore::Calendar& calendar) {
    if (!calendar.IsBeginningOfMonth()) {
        return;
    }
    const std::uint32_t level = ReadLevel();
    const bool rising = m_Repeat == AlertRepeat::WhenRising;
    if (level <= (rising ? m_CurrentLevel : m_Level->GetMaxSafeLevel(m_Type))) {
        return;
    }
    // The mark only climbs here, so levels 1, 0, 1 over a quiet level of 0 queue one dialog;
    // ResetCurrentLevel() is what brings it back down.
    if (rising) {
        m_CurrentLevel = level;
    }
    m_Queue->AddTask(
        std::make_shared<GameTasks::DialogTask>(m_DialogManager, std::string(DialogFor(level)), 0));
}

void MonthlyAlertComponent::ResetCurrentLevel() {
    m_CurrentLevel = m_Level->GetMaxSafeLevel(m_Type);
}

}  // namespace GameView
