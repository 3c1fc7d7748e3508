/*
 * Shows the offline income dialog when the player reaches the main screen and a long enough
 * absence has income owed. The queue asks IsReady with a location, calls Start and polls
 * IsCompleted until the dialog is gone; the payment itself is not made here.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/offline/OfflineIncomeNotifyPolicy.h"
#include "economy/offline/OfflineWork.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/ITask.h"

namespace BusinessSystem {

// Opens "MegaManagerOffline" on the main screen after a long absence; stays queued for the next.
class MegaManagerOfflineIncomeTask final : public GameTasks::ITask {
public:
    static constexpr std::string_view DialogName = "MegaManagerOffline";

    using Inject = di::Deps<di::Optional<GameView::DialogManager>, OfflineWork, OfflineIncomeNotifyPolicy>;
    MegaManagerOfflineIncomeTask(di::Optional<GameView::DialogManager> dialogs,
                                 std::shared_ptr<const OfflineWork> work,
                                 std::shared_ptr<const OfflineIncomeNotifyPolicy> policy)
        : m_Dialogs(std::move(dialogs)), m_Work(std::move(work)), m_Policy(std::move(policy)) {}

    int Priority() const override { return 0; }
    // Income that the policy finds too short for a dialog is left to OfflineIncomeSilentConsumer,
    // which tests the opposite, so the two don't both claim one absence.
    bool IsReady(std::string_view location) override {
        return (location == "MainOnEnter" || location == "Main") && m_Work->HasIncome() &&
               m_Policy->ShouldNotify(*m_Work);
    }
    void Start(std::string_view) override {
        if (m_Dialogs) {
            m_Dialogs->Open(DialogName);
        }
    }
    // Without a dialog manager Start opens nothing, and the task counts as done at once instead of
    // holding up the queue.
    bool IsCompleted() override { return !m_Dialogs || !m_Dialogs->IsOpened(); }
    bool DoNotRemove() const override { return true; }

private:
    di::Optional<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<const OfflineWork> m_Work;
    std::shared_ptr<const OfflineIncomeNotifyPolicy> m_Policy;
};

}  // namespace BusinessSystem
