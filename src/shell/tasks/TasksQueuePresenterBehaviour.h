#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/tasks/TasksQueue.h"
#include "util/views/ObserverBehaviour.h"

namespace GameTasks {

// Reports its location on every screen refresh; while a task runs it waits for the end of it and
// reports again, with a single wait however many refreshes come meanwhile.
class TasksQueuePresenterBehaviour : public ProjectUtils::ObserverBehaviour,
                                     public ProjectUtils::Injectable<TasksQueuePresenterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TasksQueue>, di::Optional<ProjectUtils::IUpdateDispatcher>>;
    ~TasksQueuePresenterBehaviour() override { Unsubscribe(); }

    void Init(di::Optional<TasksQueue> queue, di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher);
    void SetLocation(std::string location) { m_Location = std::move(location); }
    const std::string& GetLocation() const { return m_Location; }

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }
    void UpdateView(bool animated) override { Check(); }

private:
    void Check();
    engine::Routine WaitAndCheck();

    std::shared_ptr<TasksQueue> m_Queue;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    std::string m_Location;
    engine::RoutineHandle m_Wait;
};

}  // namespace GameTasks
