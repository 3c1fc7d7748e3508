#pragma once

#include <memory>
#include <string_view>

#include "shell/tasks/ITask.h"

namespace ProjectUtils {

// Waits in the task queue for a scene load, so no dialog starts in a scene about to go away.
class SceneTransferTask final : public GameTasks::ITask {
public:
    static constexpr int TaskPriority = 3;

    explicit SceneTransferTask(std::shared_ptr<engine::SceneLoadOperation> operation)
        : m_Operation(std::move(operation)) {}

    int Priority() const override { return TaskPriority; }
    bool IsReady(std::string_view) override { return true; }
    void Start(std::string_view) override {}
    bool IsCompleted() override { return m_Operation->IsDone(); }
    bool DoNotRemove() const override { return false; }

private:
    std::shared_ptr<engine::SceneLoadOperation> m_Operation;
};

}  // namespace ProjectUtils
