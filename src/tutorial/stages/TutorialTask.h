#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "shell/tasks/ITask.h"
#include "shell/tasks/TasksPriority.h"
#include "tutorial/stages/TutorialStarter.h"

namespace Tutorial {

// The tutorial's one permanent entry in the tasks queue: screens start stages by reporting where
// the player is, and a running stage holds the queue.
class TutorialTask final : public GameTasks::ITask {
public:
    using Inject = di::Deps<TutorialStarter>;
    explicit TutorialTask(std::shared_ptr<TutorialStarter> starter);

    int Priority() const override { return GameTasks::TasksPriority::Tutorial; }
    bool IsReady(std::string_view location) override { return m_Starter->HasReadyStage(location); }
    void Start(std::string_view location) override { m_Starter->StartNextStage(location); }
    bool IsCompleted() override { return !m_Starter->IsRunning(); }
    bool DoNotRemove() const override { return true; }
    std::optional<std::string> RunningStage() const { return m_Starter->RunningStage(); }

private:
    std::shared_ptr<TutorialStarter> m_Starter;
};

}  // namespace Tutorial
