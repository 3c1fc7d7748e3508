/*
 * Tests the queue's order, readiness, completion and restart rules with fake tasks that run until
 * the test marks them completed. Most cases are short scripts: Script turns words into added
 * tasks, completions and location reports, then compares the journal of starts and the list of
 * waiting tasks with the expected ones. The remaining tests cover what a script can't express,
 * such as calls made from inside Start, exceptions, and the queue as the installer binds it.
 */
#include "shell/tasks/TasksQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "di/Container.h"
#include "frame/save/ISaveHandler.h"
#include "shell/tasks/TasksLocation.h"
#include "shell/tasks/TasksQueueInstaller.h"

namespace GameTasks {
namespace {

using ::testing::ElementsAre;

// A task named by a letter, ready at its locations (any when none), running from its start until
// the test completes it.
class FakeTask final : public ITask {
public:
    FakeTask(std::string id, int priority, std::vector<std::string> locations, bool permanent,
             std::vector<std::string>& journal)
        : Id(std::move(id)),
          m_Priority(priority),
          m_Locations(std::move(locations)),
          m_Permanent(permanent),
          m_Journal(journal) {}

    int Priority() const override { return m_Priority; }
    bool IsReady(std::string_view location) override {
        ++ReadyAsked;
        return m_Locations.empty() ||
               std::find(m_Locations.begin(), m_Locations.end(), location) != m_Locations.end();
    }
    void Start(std::string_view location) override {
        // Lets a permanent task run again: with the flag still set from its last run, the new
        // start would count as completed at once.
        Completed = false;
        m_Journal.push_back(Id + "@" + std::string(location));
        // Comes after the journal entry, so the start is recorded even when the hook throws or
        // reports to the queue again.
        if (OnStart) {
            OnStart();
        }
    }
    bool IsCompleted() override { return Completed; }
    bool DoNotRemove() const override { return m_Permanent; }

    std::string Id;
    bool Completed = false;
    int ReadyAsked = 0;
    std::function<void()> OnStart;

private:
    int m_Priority;
    std::vector<std::string> m_Locations;
    bool m_Permanent;
    // Held by reference, so the vector has to be alive whenever the task starts.
    std::vector<std::string>& m_Journal;
};

// Runs a script of steps on a queue: "+a:1" adds task a of priority 1 ready anywhere, "+a:1@Meta"
// ready only at Meta, "+a:0!" a permanent one; "-a" completes a; any other word reports that
// location.
struct Script {
    // The journal of starts, as "a@Main". The tasks refer to it, so it is declared before Tasks
    // and Queue and is destroyed after them; a copied Script would have tasks still writing to the
    // first one's journal.
    std::vector<std::string> Started;
    std::string Queued;
    std::map<std::string, std::shared_ptr<FakeTask>> Tasks;
    TasksQueue Queue;

    // Can be called several times on the same script: tasks and the journal carry over, while
    // Queued is rebuilt at the end of each call.
    void Run(const std::string& steps) {
        std::istringstream words(steps);
        std::string word;
        while (words >> word) {
            if (word[0] == '+') {
                // The suffixes are cut from the end inwards. "+p:1@Meta!" loses "!" and becomes
                // permanent, then "@Meta" gives the location, and the "+p:1" that is left gives id
                // "p" and priority 1.
                bool permanent = word.back() == '!';
                if (permanent) {
                    word.pop_back();
                }
                std::vector<std::string> locations;
                if (auto at = word.find('@'); at != std::string::npos) {
                    locations.push_back(word.substr(at + 1));
                    word = word.substr(0, at);
                }
                auto colon = word.find(':');
                std::string id = word.substr(1, colon - 1);
                auto task = std::make_shared<FakeTask>(id, std::stoi(word.substr(colon + 1)), locations,
                                                       permanent, Started);
                Tasks[id] = task;
                Queue.AddTask(task);
            } else if (word[0] == '-') {
                // Only sets the flag; nothing is started until the next report. An id that was
                // never added makes at() throw, so a mistyped script fails.
                Tasks.at(word.substr(1))->Completed = true;
            } else {
                Queue.StartNextTask(word);
            }
        }
        Queued.clear();
        // Lists the queue's own order. A started task is gone from it unless it is permanent,
        // which is why the permanent cases end with "p" still listed.
        for (const auto& task : Queue) {
            Queued += (Queued.empty() ? "" : " ") + static_cast<FakeTask&>(*task).Id;
        }
    }
};

struct QueueCase {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* Name;
    const char* Steps;
    std::vector<std::string> Started;
    const char* Queued;
};

class TasksQueueCases : public ::testing::TestWithParam<QueueCase> {};

TEST_P(TasksQueueCases, StartsTasksInTurn) {
    const QueueCase& c = GetParam();
    Script script;
    script.Run(c.Steps);
    EXPECT_EQ(script.Started, c.Started);
    EXPECT_EQ(script.Queued, c.Queued);
}

// In HigherPriorityAddedWhileRunningGoesAheadOfOlderTasks the first Main starts a, then c with
// priority 1 goes ahead of b with 0. The second Main does nothing because a still runs; after "-a"
// the third starts c, and b is left waiting.
INSTANTIATE_TEST_SUITE_P(
    TasksQueue, TasksQueueCases,
    ::testing::Values(
        QueueCase{"EmptyQueueStartsNothing", "Main Global", {}, ""},
        QueueCase{
            "HigherPrioritiesFirstEqualOnesInArrivalOrder", "+a:0 +b:1 +c:0 +d:-1 +e:1", {}, "b e a c d"},
        QueueCase{"AddingStartsNothing", "+a:3 +b:-5", {}, "a b"},
        QueueCase{"OneTaskAtATime", "+a:0 +b:0 Main Main -a Main", {"a@Main", "b@Main"}, ""},
        QueueCase{"NextStartsOnlyWhenALocationIsReported", "+a:0 +b:0 Main -a", {"a@Main"}, "b"},
        QueueCase{"HigherPriorityAddedWhileRunningGoesAheadOfOlderTasks",
                  "+a:0 +b:0 Main +c:1 Main -a Main",
                  {"a@Main", "c@Main"},
                  "b"},
        QueueCase{"NotReadyTaskIsSkippedForALaterReadyOne",
                  "+a:1@Meta +b:0 Main -b Meta",
                  {"b@Main", "a@Meta"},
                  ""},
        QueueCase{"TaskReadyNowhereReportedWaits", "+a:0@StoreOnEnter Main Global", {}, "a"},
        QueueCase{"PermanentTaskStartsAgainAtEveryReportOnceCompleted",
                  "+p:0! Main Main -p Main -p Global",
                  {"p@Main", "p@Main", "p@Global"},
                  "p"},
        QueueCase{
            "PermanentTaskNotReadyLetsOthersRun", "+p:1@Meta! +a:0 Main -a Meta", {"a@Main", "p@Meta"}, "p"},
        QueueCase{"TaskDoneBeforeTheNextReportLeavesTheQueueIdle", "+a:0 Main -a Main", {"a@Main"}, ""}),
    [](const ::testing::TestParamInfo<QueueCase>& info) { return std::string(info.param.Name); });

TEST(TasksQueueTest, AnEmptyQueueHasNoRunningTaskAndWillStartNothing) {
    TasksQueue queue;
    queue.StartNextTask(TasksLocation::Main);
    EXPECT_FALSE(queue.IsRunning());
    EXPECT_EQ(queue.RunningTask(), nullptr);
    EXPECT_FALSE(queue.WillStartNextTask(TasksLocation::Main));
    EXPECT_FALSE(queue.HasTasks());
}

TEST(TasksQueueTest, WillStartNextTaskTellsWhatStartNextTaskWouldDo) {
    Script script;
    script.Run("+a:0@Meta");
    EXPECT_FALSE(script.Queue.WillStartNextTask("Main"));
    EXPECT_TRUE(script.Queue.WillStartNextTask("Meta"));
    // Goes on with the same queue: Meta starts a, and b, ready anywhere, has to wait behind it.
    script.Run("Meta +b:0");
    EXPECT_FALSE(script.Queue.WillStartNextTask("Main"));  // a runs
    EXPECT_EQ(script.Queue.RunningTask(), script.Tasks["a"]);
    script.Tasks["a"]->Completed = true;
    // The running task is gone as soon as its flag is set, with no report in between.
    EXPECT_EQ(script.Queue.RunningTask(), nullptr);
    EXPECT_TRUE(script.Queue.WillStartNextTask("Main"));
}

TEST(TasksQueueTest, ReportingFromInsideAStartDoesNothingWhileThatTaskRuns) {
    Script script;
    script.Run("+a:0 +b:0");
    // By the time the hook runs, a has cleared its Completed flag, so the nested report finds a
    // running task and must leave b waiting.
    script.Tasks["a"]->OnStart = [&] { script.Queue.StartNextTask(TasksLocation::Global); };
    script.Run("Main");
    EXPECT_THAT(script.Started, ElementsAre("a@Main"));
    EXPECT_EQ(script.Queued, "b");
}

TEST(TasksQueueTest, AnExceptionFromStartReachesTheCallerWithTheTaskAlreadyRunningAndOut) {
    Script script;
    script.Run("+a:0 +b:0");
    script.Tasks["a"]->OnStart = [] { throw std::runtime_error("broken"); };
    // Calls the queue directly, since an exception passing through Run would skip the rebuilding
    // of Queued.
    EXPECT_THROW(script.Queue.StartNextTask("Main"), std::runtime_error);
    // The failed task still holds the queue: it left the waiting list before its Start was called,
    // and it counts as running until it is completed.
    EXPECT_EQ(script.Queue.RunningTask(), script.Tasks["a"]);
    ASSERT_EQ(script.Queue.Tasks().size(), 1u);
    EXPECT_EQ(script.Queue.Tasks()[0], script.Tasks["b"]);
}

TEST(TasksQueueTest, RestartKeepsOnlyPermanentTasksAndLeavesTheRunningOneGoing) {
    di::Container container;
    container.Install<TasksQueueInstaller>();
    auto queue = container.Resolve<TasksQueue>();
    std::vector<std::string> journal;
    auto running = std::make_shared<FakeTask>("r", 5, std::vector<std::string>{}, false, journal);
    auto permanent = std::make_shared<FakeTask>("p", 0, std::vector<std::string>{"Meta"}, true, journal);
    queue->AddTask(running);
    queue->AddTask(std::make_shared<FakeTask>("a", 1, std::vector<std::string>{}, false, journal));
    queue->AddTask(permanent);
    queue->AddTask(std::make_shared<FakeTask>("b", -1, std::vector<std::string>{}, false, journal));
    // Starts r, which has the highest priority, 5, and is ready anywhere. That leaves a, p and b
    // waiting, of which only p is permanent.
    queue->StartNextTask("Main");

    // The installer is the only one to bind a save handler in this container, so the single entry
    // is the queue's.
    auto handlers = container.ResolveAll<SaveSystem::ISaveHandler>();
    ASSERT_EQ(handlers.size(), 1u);
    handlers[0]->Restart(SaveSystem::RestartSettings{});
    ASSERT_EQ(queue->Tasks().size(), 1u);
    EXPECT_EQ(queue->Tasks()[0], permanent);
    EXPECT_EQ(queue->RunningTask(), running);
}

TEST(TasksQueueTest, TheInstalledQueueStartsWithEveryBoundTaskInBindingOrder) {
    std::vector<std::string> journal;
    di::Container container;
    // The two bindings of ITask add up instead of replacing each other. Both tasks have priority
    // 0, so only the order of arrival can put x before y.
    container.Bind<ITask>().FromMethod(
        [&journal] { return std::make_shared<FakeTask>("x", 0, std::vector<std::string>{}, true, journal); });
    container.Bind<ITask>().FromMethod(
        [&journal] { return std::make_shared<FakeTask>("y", 0, std::vector<std::string>{}, true, journal); });
    container.Install<TasksQueueInstaller>();
    auto queue = container.Resolve<TasksQueue>();
    // Resolving again gives the same queue, so it is filled once.
    EXPECT_EQ(queue, container.Resolve<TasksQueue>());
    ASSERT_EQ(queue->Tasks().size(), 2u);
    EXPECT_EQ(static_cast<FakeTask&>(*queue->Tasks()[0]).Id, "x");
    EXPECT_EQ(static_cast<FakeTask&>(*queue->Tasks()[1]).Id, "y");
}

}  // namespace
}  // namespace GameTasks
