#pragma once

#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "frame/objects/Injectable.h"
#include "shell/tasks/TasksQueue.h"

namespace GameTasks {

// Reports its location when the screen is entered (started, enabled, or given a new location);
// until a task starts it tries again at the end of every frame.
class TasksQueuePresentOnEnterBehaviour : public engine::Behaviour,
                                          public ProjectUtils::Injectable<TasksQueuePresentOnEnterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TasksQueue>>;

    void Init(di::Optional<TasksQueue> queue) { m_Queue = std::move(queue); }
    // Not empty.
    void SetLocation(std::string location);
    const std::string& GetLocation() const { return m_Location; }

protected:
    void Start() override;
    void OnEnable() override;
    // Whether one failed try is followed by another at the end of the frame.
    virtual bool Repeats() const { return true; }

private:
    bool TryStart();
    void Check();
    engine::Routine RepeatAtEndOfFrame();

    std::shared_ptr<TasksQueue> m_Queue;
    std::string m_Location;
    engine::RoutineHandle m_Repeat;
};

}  // namespace GameTasks
