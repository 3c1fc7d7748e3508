#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/CharacterState.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "frame/game/GameState.h"
#include "shell/scene/testing/SceneWorld.h"
#include "shell/tasks/TasksQueue.h"
#include "shell/tutorial/ITutorialHandler.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/dialogs/TutorialDialogTemplates.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "tutorial/stages/IScript.h"
#include "tutorial/stages/Stage.h"
#include "tutorial/stages/TutorialStarter.h"
#include "tutorial/stages/TutorialTask.h"
#include "tutorial/testing/LifeServices.h"
#include "tutorial/testing/ScriptServices.h"
#include "tutorial/testing/LessonCore.h"

namespace Tutorial::Testing {

// Every tutorial event as text: "started Food", "step Food/Tap", "marked Food", "finished".
class EventsRecorder final : public ITutorialHandler {
public:
    void OnStageStarted(std::string_view stage) override {
        Events.push_back("started " + std::string(stage));
    }
    void OnStepFinished(std::string_view stage, std::string_view step) override {
        Events.push_back("step " + std::string(stage) + "/" + std::string(step));
    }
    void OnStageMarkedFinished(std::string_view stage) override {
        Events.push_back("marked " + std::string(stage));
    }
    void OnStageFinished() override { Events.push_back("finished"); }

    std::vector<std::string> Events;
};

// A script whose steps the test gives; it counts how often they ran.
class ScriptedStage final : public IScript {
public:
    using Steps = std::function<engine::Routine(TutorialLayer&)>;
    explicit ScriptedStage(Steps steps) : m_Steps(std::move(steps)) {}

    bool IsReady() override {
        ++Asked;
        return Ready;
    }
    engine::Routine GetSteps(TutorialLayer& layer) override {
        ++Runs;
        return m_Steps(layer);
    }

    bool Ready = true;
    int Runs = 0;
    int Asked = 0;

private:
    Steps m_Steps;
};

// Steps that wait the frames given and then mark the stage passed, or not.
inline engine::Routine WaitThenFinish(TutorialLayer& layer, int frames, bool finish) {
    for (int i = 0; i < frames; ++i) {
        co_yield engine::NextFrame{};
    }
    if (finish) {
        layer.ReportStageFinished();
    }
}

// The game scene with the tutorial installed, a tasks queue holding the tutorial's task, a
// recorder among the tutorial's handlers, and what the listed stages read of the life: a calm life
// over catalogues holding only the first jobs, so that none of them is ready until the test says so.
class TutorialWorld : public GameView::Testing::SceneWorld {
public:
    TutorialWorld() {
        Game->ShowTutorial = true;
        Character->Name = "Alex";
        Container.Bind<ProjectUtils::GameState>().FromInstance(Game);
        Container.Bind<GameView::CharacterState>().FromInstance(Character);
        Container.Bind<ITutorialHandler>().FromInstance(Recorder);
        // The first jobs are in the catalogue, so that no job test holds in a new life.
        std::vector<CoreItems::JobItemPtr> jobs;
        for (const char* name : {"Job1.1", "Job1.2", "Job1.3"}) {
            auto job = std::make_shared<CoreItems::JobItem>();
            job->Name = name;
            job->Level = 1;
            jobs.push_back(job);
        }
        Core.Jobs->SetItems(jobs);
        Services.Bind(Container);
        Core.BindLife(Container);
        Life.Bind(Container);
        Container.Install<TutorialBaseInstaller>();
        Container.Install<TutorialInstaller>();
        TutorialDialogTemplates::Register(Engine->GetTemplates());
        InstallScene();
    }

    // Builds the game scene (which fills the overlay) and the queue.
    void Start() {
        Container.ResolveNonLazy();
        Build();
        Tick();
        for (auto& task : Container.ResolveAll<GameTasks::ITask>()) {
            Queue->AddTask(task);
        }
    }

    std::shared_ptr<Stage> AddStage(std::string name, ScriptedStage::Steps steps,
                                    std::vector<std::string> locations = {}) {
        auto script = std::make_shared<ScriptedStage>(std::move(steps));
        Scripts.push_back(script);
        auto stage = std::make_shared<Stage>(std::move(name), script, Progress());
        for (const std::string& location : locations) {
            stage->AddLocation(location);
        }
        Starter()->AddStage(stage);
        return stage;
    }
    std::shared_ptr<Stage> AddFinishingStage(std::string name, std::vector<std::string> locations = {}) {
        return AddStage(
            std::move(name), [](TutorialLayer& layer) { return WaitThenFinish(layer, 1, true); },
            std::move(locations));
    }

    // A button of the main view with a marker.
    engine::widgets::Button* AddMarkedButton(const std::string& marker, engine::Rect rect) {
        engine::GameObject* object = Find("Canvas/MainView")->CreateChild(marker);
        engine::RectTransform& rt = object->GetRectTransform();
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        rt.SetAnchoredPosition({rect.X, rect.Y});
        rt.SetSizeDelta({rect.Width, rect.Height});
        object->AddComponent<engine::widgets::Image>();
        auto* button = object->AddComponent<engine::widgets::Button>();
        object->SetActive(false);
        auto* marked = object->AddComponent<TutorialMarkerBehaviour>();
        marked->Init(Container.Resolve<TargetsPool>());
        marked->Marker = marker;
        marked->AreaTarget = &rt;
        marked->PointerTarget = &rt;
        marked->PointerLocation = PointerLocation::Bottom;
        marked->Interactable = button;
        object->SetActive(true);
        Tick();
        return button;
    }

    std::shared_ptr<TutorialStarter> Starter() { return Container.Resolve<TutorialStarter>(); }
    std::shared_ptr<TutorialProgress> Progress() { return Container.Resolve<TutorialProgress>(); }
    std::shared_ptr<TutorialLayer> Layer() { return Container.Resolve<TutorialLayer>(); }
    engine::GameObject* Overlay() { return Find("Canvas/TutorialLayer"); }
    void Report(std::string_view location) {
        Queue->StartNextTask(location);
        Tick();
    }

    std::shared_ptr<ProjectUtils::GameState> Game = std::make_shared<ProjectUtils::GameState>();
    std::shared_ptr<GameView::CharacterState> Character = std::make_shared<GameView::CharacterState>();
    std::shared_ptr<EventsRecorder> Recorder = std::make_shared<EventsRecorder>();
    LessonCore Core{Dispatcher};
    std::shared_ptr<GameTasks::TasksQueue> Queue = std::make_shared<GameTasks::TasksQueue>();
    ScriptServices Services;
    LifeServices Life;
    std::vector<std::shared_ptr<ScriptedStage>> Scripts;
};

}  // namespace Tutorial::Testing
