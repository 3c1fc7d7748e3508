#pragma once

#include <memory>
#include <type_traits>

#include "di/Deps.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/TasksQueue.h"
#include "ui/alertlevels/IAlertLevel.h"
#include "ui/alerts/AlertRepeat.h"
#include "ui/alerts/MonthlyAlertComponent.h"
#include "values/Assert.h"

namespace GameView {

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
