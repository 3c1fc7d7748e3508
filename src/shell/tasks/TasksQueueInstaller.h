#pragma once

#include <memory>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "frame/save/ISaveHandler.h"
#include "shell/tasks/TasksQueue.h"

namespace GameTasks {

// The application's tasks queue, filled with every bound permanent task when it is made, and the
// dialogs opened through it.
class TasksQueueInstaller final : public di::IInstaller {
public:
    // Nothing of the queue is saved; a new life drops the waiting tasks that are not permanent.
    class SaveHandler final : public SaveSystem::ISaveHandler {
    public:
        using Inject = di::Deps<TasksQueue>;
        explicit SaveHandler(std::shared_ptr<TasksQueue> queue) : m_Queue(std::move(queue)) {}

        void Save(SaveSystem::IWriteValueContainer&) override {}
        void Load(const SaveSystem::IReadValueContainer&) override {}
        void Restart(const SaveSystem::RestartSettings&) override { m_Queue->ClearNotPermanentTasks(); }

    private:
        std::shared_ptr<TasksQueue> m_Queue;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameTasks
