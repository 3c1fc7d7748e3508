#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "shell/tasks/TasksQueue.h"

namespace ItemsView {

// Reports the category of the list shown to the task queue as a location, so that the lesson
// waiting for this list starts.
class TutorialItemStageStartOnEnterBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<TutorialItemStageStartOnEnterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameTasks::TasksQueue>>;
    void Init(di::Optional<GameTasks::TasksQueue> queue) { m_Queue = std::move(queue); }

    // Called by the list as it shows a category.
    void SetCategory(std::string_view category);

protected:
    void OnEnable() override;
    void Start() override;

private:
    void Check();
    engine::Routine RetryAfterTheFrame();

    std::shared_ptr<GameTasks::TasksQueue> m_Queue;
    std::string m_Category;
    bool m_Started = false;
};

}  // namespace ItemsView
