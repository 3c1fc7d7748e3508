
/*
 * Drives the queue's screen components frame by frame and reads from a journal which tasks
 * started, in what order and for which location. Tasks finish only when a test sets their flag, so
 * a test decides how long the queue is busy. Most tests set up an inactive screen, add components
 * and tasks, activate it and tick the engine. The dialog, interstitial and info tests run in a
 * separate game object that brings its own queue and dialog manager.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "shell/tasks/DialogTask.h"
#include "shell/tasks/TasksQueueInfoBehaviour.h"
#include "shell/tasks/TasksQueuePresentOnDialogCloseBehaviour.h"
#include "shell/tasks/TasksQueuePresentOnEnterBehaviour.h"
#include "shell/tasks/TasksQueuePresentOnEnterSingleBehaviour.h"
#include "shell/tasks/TasksQueuePresenterBehaviour.h"
#include "shell/tasks/testing/TaskDialogGame.h"

namespace GameTasks {
namespace {

using ::testing::ElementsAre;

// Ready at one location, running until the test completes it.
class StepTask final : public ITask {
public:
    // Keeps a reference to the journal, so the vector must still exist when the task is started.
    StepTask(std::string id, std::string location, std::vector<std::string>& journal)
        : Id(std::move(id)), m_Location(std::move(location)), m_Journal(journal) {}
    int Priority() const override { return 0; }
    bool IsReady(std::string_view location) override { return location == m_Location; }
    // Writes entries such as "main@MainOnEnter", so one comparison checks the task, its order and
    // the reported location.
    void Start(std::string_view location) override { m_Journal.push_back(Id + "@" + std::string(location)); }
    bool IsCompleted() override { return Completed; }
    bool DoNotRemove() const override { return false; }

    std::string Id;
    // Stays false until a test sets it, and until then the queue starts nothing else.
    bool Completed = false;

private:
    std::string m_Location;
    std::vector<std::string>& m_Journal;
};

class TasksQueueBehavioursTest : public ::testing::Test {
protected:
    TasksQueueBehavioursTest() {
        engine.GetScenes().Register("Game", [](engine::Scene&) {});
        engine.GetScenes().Load("Game");
        screen = engine.GetScenes().GetActiveScene().CreateObject("Screen");
        // Inactive at first, so a test can add and set up components before activation lets them
        // report.
        screen->SetActive(false);
    }

    // Only queues the task. The returned pointer lets the test complete it after the queue has
    // taken it off the waiting list.
    std::shared_ptr<StepTask> Add(const std::string& id, const std::string& location) {
        auto task = std::make_shared<StepTask>(id, location, journal);
        queue->AddTask(task);
        return task;
    }
    // A refresh presenter on the screen, following the fixture's dispatcher.
    void AddRefreshPresenter(std::string location) {
        auto* presenter = screen->AddComponent<TasksQueuePresenterBehaviour>();
        presenter->Init(di::Optional<TasksQueue>(queue),
                        di::Optional<ProjectUtils::IUpdateDispatcher>(dispatcher));
        presenter->SetLocation(std::move(location));
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine.Tick(1.0f / 60.0f);
        }
    }

    engine::Engine engine;
    engine::GameObject* screen = nullptr;
    // Shared with the components under test, so tasks added here are the ones they start.
    std::shared_ptr<TasksQueue> queue = std::make_shared<TasksQueue>();
    std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher =
        std::make_shared<ProjectUtils::UpdateDispatcher>();
    std::vector<std::string> journal;
};

TEST_F(TasksQueueBehavioursTest, OnEnterKeepsTryingEveryFrameUntilATaskForItsLocationStarts) {
    auto* presenter = screen->AddComponent<TasksQueuePresentOnEnterBehaviour>();
    presenter->Init(di::Optional<TasksQueue>(queue));
    presenter->SetLocation("MainOnEnter");
    // Ready at another location only, so the presenter's tries fail although the queue isn't
    // empty.
    Add("meta", "MetaOnEnter");
    screen->SetActive(true);
    Tick(5);
    EXPECT_TRUE(journal.empty());

    Add("main", "MainOnEnter");
    // One frame is enough, as the repeat tries again at the end of it.
    Tick();
    EXPECT_THAT(journal, ElementsAre("main@MainOnEnter"));
    queue->RunningTask();
    Add("second", "MainOnEnter");
    Tick(3);
    EXPECT_THAT(journal, ElementsAre("main@MainOnEnter"));  // it stopped trying once one started
}

TEST_F(TasksQueueBehavioursTest, OnEnterWaitsForTheRunningTaskAndStopsWhenDeactivated) {
    auto busy = Add("busy", "Global");
    // Occupies the queue before the screen is entered, so the presenter's first try meets a
    // running task.
    queue->StartNextTask("Global");
    auto* presenter = screen->AddComponent<TasksQueuePresentOnEnterBehaviour>();
    presenter->Init(di::Optional<TasksQueue>(queue));
    presenter->SetLocation("MainOnEnter");
    Add("main", "MainOnEnter");
    screen->SetActive(true);
    Tick(3);
    EXPECT_THAT(journal, ElementsAre("busy@Global"));
    // Nobody tells the presenter about this; its next try at the end of the frame finds the queue
    // free.
    busy->Completed = true;
    Tick();
    EXPECT_THAT(journal, ElementsAre("busy@Global", "main@MainOnEnter"));

    screen->SetActive(false);
    // RunningTask gives the "main" task, which is not completed yet, and the cast holds because
    // this test queues nothing but StepTasks. With it done and "later" ready, a repeat that
    // survived the deactivation would start a task within the three frames below.
    static_cast<StepTask&>(*queue->RunningTask()).Completed = true;
    Add("later", "MainOnEnter");
    Tick(3);
    EXPECT_EQ(journal.size(), 2u);
    screen->SetActive(true);  // entering again reports again
    // Checked without a tick: enabling tries at once.
    EXPECT_EQ(journal.back(), "later@MainOnEnter");
}

TEST_F(TasksQueueBehavioursTest, OnEnterSingleTriesOnlyWhenEntered) {
    auto* presenter = screen->AddComponent<TasksQueuePresentOnEnterSingleBehaviour>();
    presenter->Init(di::Optional<TasksQueue>(queue));
    presenter->SetLocation("StoreOnEnter");
    screen->SetActive(true);
    // The single try on entry is spent on an empty queue, so the task added next finds nobody
    // reporting.
    Tick();
    Add("store", "StoreOnEnter");
    Tick(5);
    EXPECT_TRUE(journal.empty());
    // Setting a location on an active screen counts as a new entry, even with the same text, and
    // tries before it returns.
    presenter->SetLocation("StoreOnEnter");
    EXPECT_THAT(journal, ElementsAre("store@StoreOnEnter"));
}

TEST_F(TasksQueueBehavioursTest, RefreshPresenterReportsOnEveryPostAndAgainWhenTheRunningTaskEnds) {
    AddRefreshPresenter("Main");
    auto first = Add("first", "Main");
    auto second = Add("second", "Main");
    screen->SetActive(true);
    Tick();  // started: the first refresh
    EXPECT_THAT(journal, ElementsAre("first@Main"));

    // A refresh while "first" runs must not start "second", though it is ready at the same
    // location.
    dispatcher->Post();
    Tick(2);
    EXPECT_THAT(journal, ElementsAre("first@Main"));
    first->Completed = true;
    Tick();
    EXPECT_THAT(journal, ElementsAre("first@Main", "second@Main"));  // no post needed

    // "third" is queued before the tick, so the wait on "second" finds it as soon as that wait
    // ends.
    second->Completed = true;
    Add("third", "Main");
    Tick();
    EXPECT_THAT(journal, ElementsAre("first@Main", "second@Main", "third@Main"));
}

TEST_F(TasksQueueBehavioursTest, RefreshPresenterWaitsOnceHoweverManyPostsComeWhileATaskRuns) {
    AddRefreshPresenter("Main");
    auto first = Add("first", "Main");
    auto second = Add("second", "Main");
    // Taken before the screen is active, so idle + 1 below stands for one waiting routine of the
    // presenter.
    const std::size_t idle = engine.GetRoutines().GetRunningCount();
    screen->SetActive(true);
    Tick();
    for (int i = 0; i < 100; ++i) {
        dispatcher->Post();
        // Ticks at i = 0, 10 and so on up to 90, ten in all, so posts come both within one frame
        // and across frames.
        if (i % 10 == 0) {
            Tick();
        }
    }
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), idle + 1);

    first->Completed = true;  // the same wait goes on for the next task
    Tick();
    EXPECT_THAT(journal, ElementsAre("first@Main", "second@Main"));
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), idle + 1);

    // The queue is empty now, so the wait has nothing to go on to and the count has to fall back
    // to idle.
    second->Completed = true;
    Tick();
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), idle);
    Add("third", "Main");
    dispatcher->Post();  // a post after the wait ended waits again
    EXPECT_THAT(journal, ElementsAre("first@Main", "second@Main", "third@Main"));
    EXPECT_EQ(engine.GetRoutines().GetRunningCount(), idle + 1);
}

TEST_F(TasksQueueBehavioursTest, PresentersWithoutAQueueDoNothing) {
    // Init is left out for all three, so their queue pointers stay null on entry, on refresh and
    // on close.
    screen->AddComponent<TasksQueuePresentOnEnterBehaviour>()->SetLocation("Main");
    screen->AddComponent<TasksQueuePresenterBehaviour>()->SetLocation("Main");
    screen->AddComponent<TasksQueuePresentOnDialogCloseBehaviour>()->OnClose();
    screen->SetActive(true);
    Tick(3);
    EXPECT_TRUE(journal.empty());
}

TEST(TasksQueueDialogCloseTest, ReportsWhenTheLastDialogClosesOnlyWhileEnabled) {
    GameView::Testing::TaskDialogGame game;
    std::vector<std::string> journal;
    auto task = std::make_shared<StepTask>("after", "MainOnCloseDialog", journal);
    game.Queue->AddTask(task);

    engine::GameObject* object = game.Screen->CreateChild("OnClose");
    auto* presenter = object->AddComponent<TasksQueuePresentOnDialogCloseBehaviour>();
    // Set before Init, which registers the handler on this active object, so a close can't be
    // reported with an empty location.
    presenter->SetLocation("MainOnCloseDialog");
    presenter->Init(di::Optional<TasksQueue>(game.Queue),
                    di::Optional<GameView::DialogEventsDispatcher>(
                        game.Container.Resolve<GameView::DialogEventsDispatcher>()));
    auto dispatcher = game.Container.Resolve<GameView::DialogEventsDispatcher>();
    EXPECT_TRUE(dispatcher->HasHandler(presenter));  // initialised while active

    // Disabling takes the handler out of the dispatcher, so the dialog opened and closed next goes
    // unnoticed.
    object->SetActive(false);
    game.Manager->Open("Info");
    game.Manager->Close();
    EXPECT_TRUE(journal.empty());

    object->SetActive(true);
    game.TickSeconds(0.3f);
    game.Manager->Open("Info");
    game.Manager->Push("Confirm");
    game.Manager->Close();  // back to the covered one: not the last
    EXPECT_TRUE(journal.empty());
    game.Manager->Close();
    EXPECT_THAT(journal, ElementsAre("after@MainOnCloseDialog"));
}

// The interstitials' handler list as the advertising keeps it.
class InterstitialHandlers final : public Ads::IInterstitialHandlers {
public:
    void AddHandler(std::shared_ptr<Ads::IInterstitialHandler> handler) override {
        Handlers.push_back(std::move(handler));
    }
    void RemoveHandler(const std::shared_ptr<Ads::IInterstitialHandler>& handler) override {
        std::erase(Handlers, handler);
    }
    void Finish() const {
        // Walks a copy, because a handler may add or remove handlers while it is called and that
        // would invalidate the loop's iterators.
        for (const auto& handler : std::vector(Handlers)) {
            handler->OnFinishInterstitial();
        }
    }
    std::vector<std::shared_ptr<Ads::IInterstitialHandler>> Handlers;
};

TEST(TasksQueueDialogCloseTest, ReportsWhenAnInterstitialEndsOnlyWhileEnabledAndNotWhenOneStarts) {
    GameView::Testing::TaskDialogGame game;
    std::vector<std::string> journal;
    const auto after = std::make_shared<StepTask>("after", "MainOnCloseDialog", journal);
    game.Queue->AddTask(after);
    const auto interstitials = std::make_shared<InterstitialHandlers>();

    engine::GameObject* object = game.Screen->CreateChild("OnClose");
    auto* presenter = object->AddComponent<TasksQueuePresentOnDialogCloseBehaviour>();
    presenter->SetLocation("MainOnCloseDialog");
    presenter->Init(di::Optional<TasksQueue>(game.Queue),
                    di::Optional<GameView::DialogEventsDispatcher>(
                        game.Container.Resolve<GameView::DialogEventsDispatcher>()),
                    di::Optional<Ads::IInterstitialHandlers>(interstitials));
    ASSERT_EQ(interstitials->Handlers.size(), 1u);
    // The task is ready and the queue is free, so an empty journal shows that a starting
    // interstitial isn't reported.
    interstitials->Handlers.front()->OnStartInterstitial();
    EXPECT_TRUE(journal.empty());

    object->SetActive(false);
    EXPECT_TRUE(interstitials->Handlers.empty());
    object->SetActive(true);
    interstitials->Finish();
    EXPECT_THAT(journal, ElementsAre("after@MainOnCloseDialog"));

    // A handler kept past its component does nothing.
    const auto kept = interstitials->Handlers.front();
    // Frees the queue, so that "later" would start if the kept handler still reported; a busy
    // queue would hide that.
    after->Completed = true;
    game.Queue->AddTask(std::make_shared<StepTask>("later", "MainOnCloseDialog", journal));
    object->Destroy();
    game.TickSeconds(0.1f);
    kept->OnFinishInterstitial();
    EXPECT_THAT(journal, ElementsAre("after@MainOnCloseDialog"));
}

TEST_F(TasksQueueBehavioursTest, InfoViewShowsTheRunningAndTheFirstWaitingTask) {
    // Has its own queue and dialog manager, used here in place of the fixture's queue; the journal
    // is still the fixture's.
    GameView::Testing::TaskDialogGame game;
    engine::GameObject* object = game.Screen->CreateChild("Info");
    object->SetActive(false);
    auto* running = object->CreateChild("Running")->AddComponent<engine::widgets::Text>();
    auto* queued = object->CreateChild("Queued")->AddComponent<engine::widgets::Text>();
    auto* info = object->AddComponent<TasksQueueInfoBehaviour>();
    info->Init(di::Optional<TasksQueue>(game.Queue));
    info->SetLabels(running, queued);
    object->SetActive(true);
    game.Tick();
    EXPECT_EQ(running->GetText(), "...");
    EXPECT_EQ(queued->GetText(), "...");

    auto step = std::make_shared<StepTask>("step", "Main", journal);
    game.Queue->AddTask(step);
    // Priority -1 puts it behind the step's 0, so the step starts and the dialog task is left as
    // the first one waiting.
    game.Queue->AddTask(std::make_shared<DialogTask>(game.Manager, "Info", -1));
    game.Queue->StartNextTask("Main");
    // Lets the one-second refresh come round, as the labels don't follow the queue at once.
    game.TickSeconds(1.0f);
    EXPECT_EQ(running->GetText(), "StepTask");
    EXPECT_EQ(queued->GetText(), "DialogTask(Info)");

    // Counted while one refresh is running; three times off and on must leave the same number.
    const std::size_t refreshing = game.Engine->GetRoutines().GetRunningCount();
    for (int i = 0; i < 3; ++i) {
        info->SetEnabled(false);
        info->SetEnabled(true);
    }
    EXPECT_EQ(game.Engine->GetRoutines().GetRunningCount(), refreshing)
        << "one refresh, not one per enabling";
}

}  // namespace
}  // namespace GameTasks
