#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "flow/testing/NewLifeTest.h"
#include "shell/tasks/ITask.h"
#include "shell/tasks/TasksQueue.h"
#include "tutorial/stages/Stage.h"
#include "tutorial/stages/TutorialProgress.h"
#include "tutorial/stages/TutorialStarter.h"
#include "tutorial/testing/TutorialWorld.h"

namespace ProjectUtils {
namespace {

// A task of the ordinary priority that waits for one location, as the invitation reward does.
class EntryTask final : public GameTasks::ITask {
public:
    explicit EntryTask(std::string location) : m_Location(std::move(location)) {}
    int Priority() const override { return 0; }
    bool IsReady(std::string_view location) override { return location == m_Location; }
    void Start(std::string_view location) override { Starts.emplace_back(location); }
    bool IsCompleted() override { return true; }
    bool DoNotRemove() const override { return false; }

    std::vector<std::string> Starts;

private:
    std::string m_Location;
};

// Entering the main view is reported by the view itself: what waits for the entry starts there,
// the tutorial's stages first.
class MainEntryFlowTest : public Testing::NewLifeTest {
protected:
    void OnArrival() override {
        di::Container& project = Game->Game->GetContexts().Project();
        Resolve<GameTasks::TasksQueue>()->AddTask(Waiting);
        auto script = std::make_shared<Tutorial::Testing::ScriptedStage>(
            [](Tutorial::TutorialLayer& layer) { return Tutorial::Testing::WaitThenFinish(layer, 5, true); });
        Script = script;
        auto stage =
            std::make_shared<Tutorial::Stage>("Entry", script, project.Resolve<Tutorial::TutorialProgress>());
        stage->AddLocation("MainOnEnter");
        project.Resolve<Tutorial::TutorialStarter>()->AddStage(stage);
    }

    std::shared_ptr<EntryTask> Waiting = std::make_shared<EntryTask>("MainOnEnter");
    std::shared_ptr<Tutorial::Testing::ScriptedStage> Script;
};

TEST_F(MainEntryFlowTest, TheEntryStartsAReadyStageBeforeAnOlderTaskThatWaitsForIt) {
    auto progress = Resolve<Tutorial::TutorialProgress>();
    Game->Tick();
    EXPECT_TRUE(progress->IsRunning("Entry")) << "the view reported its entry as it came";
    EXPECT_TRUE(Waiting->Starts.empty());
    Game->Tick(10);
    EXPECT_TRUE(progress->IsPassed("Entry"));
    EXPECT_EQ(Script->Runs, 1);
    EXPECT_FALSE(Resolve<GameTasks::TasksQueue>()->IsRunning());
    EXPECT_TRUE(Waiting->Starts.empty()) << "the entry was taken by the stage; the task waits for the next";
    // The next entry of the view.
    engine::GameObject* view = Game->Find("Canvas/MainView");
    view->SetActive(false);
    view->SetActive(true);
    Game->Tick(2);
    EXPECT_EQ(Waiting->Starts, (std::vector<std::string>{"MainOnEnter"}));
    EXPECT_EQ(Script->Runs, 1) << "a passed stage does not come back";
}

// With nothing ready at the entry the view asks again each frame, so a task that becomes ready
// while the view shows starts without a new entry.
class MainEntryWaitFlowTest : public Testing::NewLifeTest {};

TEST_F(MainEntryWaitFlowTest, ATaskReadyLaterStartsWhileTheViewShows) {
    auto task = std::make_shared<EntryTask>("MainOnEnter");
    Game->Tick(3);
    Resolve<GameTasks::TasksQueue>()->AddTask(task);
    Game->Tick(2);
    EXPECT_EQ(task->Starts, (std::vector<std::string>{"MainOnEnter"}));
}

}  // namespace
}  // namespace ProjectUtils
