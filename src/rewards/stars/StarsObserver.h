/*
 * Declares the link between star grants and the dialog queue: the container builds it from the
 * types in Inject, and each OnStars call either adds a task or does nothing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "currencies/stars/IStarsObserver.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "rewards/stars/StarsDialogSettings.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/tasks/TasksQueue.h"

namespace RewardSystem {

// Queues a stars dialog for every grant of stars from a source that does not show them itself.
class StarsObserver final : public MetaIntegration::IStarsObserver {
public:
    using Inject = di::Deps<GameTasks::TasksQueue, GameView::DialogManager, StarsDialogSettings>;
    StarsObserver(di::Required<GameTasks::TasksQueue> tasks, di::Required<GameView::DialogManager> dialogs,
                  di::Required<const StarsDialogSettings> settings)
        : m_TasksQueue(std::move(tasks)),
          m_DialogManager(std::move(dialogs)),
          m_Settings(std::move(settings)) {}

    void OnStars(std::string_view action, std::uint32_t value) override;

private:
    std::shared_ptr<GameTasks::TasksQueue> m_TasksQueue;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    // Consulted on each grant, so a change to these settings affects later grants, while tasks
    // already queued keep the dialog name they were given.
    std::shared_ptr<const StarsDialogSettings> m_Settings;
};

}  // namespace RewardSystem
