#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/tasks/TasksQueue.h"

namespace engine::widgets {
class Text;
}

namespace GameTasks {

// Diagnostics: what runs and what waits first, "..." for nothing, refreshed every second.
class TasksQueueInfoBehaviour : public engine::Behaviour,
                                public ProjectUtils::Injectable<TasksQueueInfoBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TasksQueue>>;
    static constexpr std::string_view Nothing = "...";

    void Init(di::Optional<TasksQueue> queue) { m_Queue = std::move(queue); }
    void SetLabels(engine::widgets::Text* runningTask, engine::widgets::Text* queuedTask);

    // The class name, with the dialog name of a dialog task: "DialogTask(Info)".
    static std::string Describe(const ITask& task);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    engine::Routine RefreshEverySecond();

    std::shared_ptr<TasksQueue> m_Queue;
    engine::widgets::Text* m_RunningTask = nullptr;
    engine::widgets::Text* m_QueuedTask = nullptr;
};

}  // namespace GameTasks
