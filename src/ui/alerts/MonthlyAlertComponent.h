#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>

#include "core/loop/GameLoop.h"
#include "di/Deps.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/TasksQueue.h"
#include "ui/alertlevels/IAlertLevel.h"
#include "values/Assert.h"

namespace GameView {

// When a warning shows again: every month its level is above its kind's safe level, or only when
// its level rises above the one it last showed (until that is reset to the safe level).
enum class AlertRepeat { EveryMonth, WhenRising };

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

// A monthly warning of its kind over its model (TAlert), made with the collaborators every warning
// takes; a warning inherits the constructor.
template <class TAlert, AlertType Type, AlertRepeat Repeat>
class MonthlyAlert : public MonthlyAlertComponent {
public:
    using Inject = di::Deps<std::remove_const_t<TAlert>, IAlertLevel, GameTasks::TasksQueue, DialogManager>;

    MonthlyAlert(std::shared_ptr<TAlert> alert, std::shared_ptr<const IAlertLevel> level,
                 std::shared_ptr<GameTasks::TasksQueue> queue, std::shared_ptr<DialogManager> dialogManager)
        : MonthlyAlertComponent(Type, Repeat, std::move(level), std::move(queue), std::move(dialogManager)),
          m_Alert(std::move(alert)) {
        DebugUtils::Assert::IsNotNull(m_Alert);
    }

protected:
    std::shared_ptr<TAlert> m_Alert;
};

}  // namespace GameView
