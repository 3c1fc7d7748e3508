#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "flow/testing/FirstIntros.h"
#include "flow/testing/NewLifeTest.h"
#include "flow/testing/PlayerDriver.h"
#include "shell/tasks/TasksQueue.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/dialogs/DialogPerformer.h"
#include "tutorial/overlay/TutorialLayer.h"
#include "tutorial/overlay/TutorialPointerBehaviour.h"
#include "tutorial/stages/TutorialProgress.h"
#include "tutorial/stages/TutorialStarter.h"

namespace ProjectUtils::Testing {

// The later lessons in the window, through the real screens: a new life past the first intros in
// which a test leaves only the lessons it follows not passed.
class LessonsFlowTest : public NewLifeTest {
protected:
    void SetUp() override {
        NewLifeTest::SetUp();
        PassFirstIntros(Game->Game->GetContexts().Project());
        Player = std::make_unique<PlayerDriver>(*Game);
    }
    void TearDown() override {
        Player.reset();
        NewLifeTest::TearDown();
    }

    // Every lesson of the catalogue passed but these.
    void LeaveOnly(const std::vector<std::string>& lessons) {
        auto progress = Resolve<Tutorial::TutorialProgress>();
        for (const Tutorial::StageDefinition& stage : Tutorial::StagesCatalogue::Stages()) {
            if (std::find(lessons.begin(), lessons.end(), stage.Name) == lessons.end()) {
                progress->MarkStageAsPassed(stage.Name);
            }
        }
    }
    // The screen's report again, as a return to it makes it.
    void Report(std::string_view location) {
        Resolve<GameTasks::TasksQueue>()->StartNextTask(location);
        Game->Tick(3);
    }
    bool Running() { return Resolve<Tutorial::TutorialStarter>()->IsRunning(); }
    std::string RunningStage() {
        return Resolve<Tutorial::TutorialStarter>()->RunningStage().value_or(std::string());
    }
    bool Passed(std::string_view stage) { return Resolve<Tutorial::TutorialProgress>()->IsPassed(stage); }

    // Continues every tutorial message shown, and those that follow within a short pause, and
    // gives their texts.
    std::vector<std::string> ReadMessages() {
        std::vector<std::string> shown;
        while (shown.size() < MaxMessages) {
            engine::GameObject* dialog = NextDialog();
            if (!dialog) {
                break;
            }
            shown.push_back(dialog->Find("Bubble/Message")->GetComponent<engine::widgets::Text>()->GetText());
            engine::GameObject* control = dialog->Find("Bubble/Continue");
            Player->Tap(control ? *control : *dialog->Find("Bubble/Close"));
            Game->Tick(5);
        }
        return shown;
    }

    // The control the lesson's hand points at; none while the hand is hidden.
    engine::GameObject* Hand() {
        Tutorial::TutorialPointerBehaviour* pointer =
            Resolve<Tutorial::TutorialLayer>()->GetPointerBehaviour();
        if (!pointer || !pointer->GetGameObject().IsActiveInHierarchy() || !pointer->GetTarget()) {
            return nullptr;
        }
        return &pointer->GetTarget()->GetGameObject();
    }

    std::unique_ptr<PlayerDriver> Player;

private:
    static constexpr std::size_t MaxMessages = 20;
    // Longer than any lesson's pause between two messages.
    static constexpr int MessagePauseFrames = 30;

    engine::GameObject* NextDialog() {
        auto performer = Resolve<Tutorial::DialogPerformer>();
        for (int frame = 0;; ++frame) {
            engine::GameObject* dialog = performer->GetDialog();
            if (dialog && dialog->IsActiveInHierarchy()) {
                return dialog;
            }
            if (frame == MessagePauseFrames) {
                return nullptr;
            }
            Game->Tick();
        }
    }
};

}  // namespace ProjectUtils::Testing
