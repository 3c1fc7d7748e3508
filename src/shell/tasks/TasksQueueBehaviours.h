#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogPresenter.h"
#include "shell/tasks/TasksQueue.h"
#include "util/views/ObserverBehaviour.h"

namespace engine::widgets {
class Text;
}

namespace GameTasks {

// Reports its location on every screen refresh; while a task runs it waits for the end of it and
// reports again.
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
};

// Reports its location when the last dialog has closed.
class TasksQueuePresentOnDialogCloseBehaviour
    : public engine::Behaviour,
      public GameView::IDialogHandler,
      public ProjectUtils::Injectable<TasksQueuePresentOnDialogCloseBehaviour> {
public:
    using Inject = di::Deps<di::Optional<TasksQueue>, di::Optional<GameView::DialogEventsDispatcher>>;
    ~TasksQueuePresentOnDialogCloseBehaviour() override;

    void Init(di::Optional<TasksQueue> queue, di::Optional<GameView::DialogEventsDispatcher> dispatcher);
    void SetLocation(std::string location) { m_Location = std::move(location); }

    void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog) override {}
    void OnClose() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Leave();

    std::shared_ptr<TasksQueue> m_Queue;
    std::shared_ptr<GameView::DialogEventsDispatcher> m_Dispatcher;
    std::string m_Location;
};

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

// The same, with a single try each time.
class TasksQueuePresentOnEnterSingleBehaviour : public TasksQueuePresentOnEnterBehaviour {
protected:
    bool Repeats() const override { return false; }
};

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

private:
    void Refresh();
    engine::Routine RefreshEverySecond();

    std::shared_ptr<TasksQueue> m_Queue;
    engine::widgets::Text* m_RunningTask = nullptr;
    engine::widgets::Text* m_QueuedTask = nullptr;
};

}  // namespace GameTasks
