/*
 * Binds one shared queue that gathers the bound tasks while it is being created, together with the
 * save handler and the dialog manager.
 */
#include "shell/tasks/TasksQueueInstaller.h"

#include <vector>

#include "shell/tasks/TaskDialogManager.h"

namespace GameTasks {

void TasksQueueInstaller::InstallBindings(di::Container& container) {
    container.Bind<TasksQueue>()
        .FromMethod([](di::Container& context) {
            auto queue = std::make_shared<TasksQueue>();
            // Tasks are added in the order ResolveAll returns them, which settles the turn of
            // equal priorities.
            for (std::shared_ptr<ITask>& task : context.ResolveAll<ITask>()) {
                queue->AddTask(std::move(task));
            }
            return queue;
        })
        .AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SaveHandler>().AsSingle();
    container.Bind<TaskDialogManager>().AsSingle();
}

}  // namespace GameTasks
