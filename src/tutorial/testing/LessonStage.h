#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/widgets/Button.h"
#include "shell/tutorial/TargetsPool.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "tutorial/stages/IScript.h"
#include "tutorial/stages/Stage.h"
#include "tutorial/stages/TutorialStarter.h"

namespace Tutorial::Testing {

// A stage of a test: the blackout around the marked control with the hand on it and a message,
// then the wait for a tap on the control, which it passes on.
class LessonScript final : public IScript {
public:
    explicit LessonScript(std::string marker) : m_Marker(std::move(marker)) {}
    bool IsReady() override { return true; }
    engine::Routine GetSteps(TutorialLayer& layer) override { return Steps(layer, m_Marker); }

private:
    static engine::Routine Steps(TutorialLayer& layer, std::string marker) {
        layer.Highlight(marker);
        layer.ShowPointer(marker);
        co_yield layer.ShowDialogAndWait();
        layer.HideDialog();
        co_yield layer.HighlightPointAndWaitUserInteraction(marker, true);
        layer.ReportStageFinished();
    }

    std::string m_Marker;
};

// Marks the control of the object (its first button) under the marker, as a screen's template
// will, and lists a lesson stage pointing at it first.
inline void AddLesson(di::Container& container, engine::GameObject& control, const std::string& stage,
                      const std::string& marker, PointerLocation pointer = PointerLocation::Left,
                      const std::vector<std::string>& locations = {}) {
    auto* button = control.GetComponentInChildren<engine::widgets::Button>();
    control.SetActive(false);
    auto* marked = control.AddComponent<TutorialMarkerBehaviour>();
    marked->Init(container.Resolve<TargetsPool>());
    marked->Marker = marker;
    marked->AreaTarget = &control.GetRectTransform();
    marked->PointerTarget = &control.GetRectTransform();
    marked->PointerLocation = pointer;
    marked->Interactable = button;
    control.SetActive(true);
    auto lesson = std::make_shared<Stage>(stage, std::make_shared<LessonScript>(marker),
                                          container.Resolve<TutorialProgress>());
    for (const std::string& location : locations) {
        lesson->AddLocation(location);
    }
    container.Resolve<TutorialStarter>()->AddStage(lesson);
}

}  // namespace Tutorial::Testing
