/*
 * Removes the queued dialogs of each warning kind by name when a life ends, leaving other tasks in
 * the queue alone.
 */
#include "ui/alerts/AlertsGameOverHandler.h"

#include <string_view>
#include <utility>

#include "ui/alerts/balance/BalanceAlertComponent.h"
#include "ui/alerts/items/ItemsAlertPerformerInstaller.h"
#include "ui/alerts/lifetime/LifeTimeAlertComponent.h"
#include "ui/alerts/welfare/WelfareAlertUpdator.h"
#include "values/Assert.h"

namespace GameView {

AlertsGameOverHandler::AlertsGameOverHandler(std::shared_ptr<GameTasks::TasksQueue> queue)
    : m_Queue(std::move(queue)) {
    DebugUtils::Assert::IsNotNull(m_Queue);
}

void AlertsGameOverHandler::OnGameOver() {
    // A warning with a dialog name of its own must be listed here, or its queued dialogs would
    // carry over past the end of the life. The balance warning has two names, one for each
    // strength.
    for (std::string_view name :
         {WelfareAlertPerformerInstaller::WelfareAlertUpdator::DialogName,
          BalanceAlertPerformerInstaller::DialogName, BalanceAlertPerformerInstaller::StrongDialogName,
          ItemsAlertPerformerInstaller::AlertDialogName,
          LifeTimeAlertPerformerInstaller::LifeTimeAlertComponent::DialogName}) {
        m_Queue->RemoveDialogsWithName(name);
    }
}

}  // namespace GameView
