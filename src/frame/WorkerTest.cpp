/*
 * Drives Worker against a real engine, with coroutines that append to a shared log so that the
 * order and number of steps can be read back. The fixture loads a scene before it creates the
 * worker, since Create puts its host in the active scene; after that, time moves when a test calls
 * Frames. A separate test without the fixture destroys the engine first, to check a worker that is
 * left behind.
 */
#include "frame/Worker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "frame/ITicker.h"
#include "frame/TickerBehaviour.h"

namespace ProjectUtils {
namespace {

// Writes "<name>:<step>" once per frame, for steps frames.
engine::Routine Task(std::vector<std::string>& log, std::string name, int steps) {
    // A task of n steps logs n entries and needs n resumptions after its start to reach "done";
    // with 0 steps it finishes without yielding.
    for (int i = 0; i < steps; ++i) {
        log.push_back(name + ":" + std::to_string(i));
        co_yield engine::NextFrame{};
    }
    log.push_back(name + ":done");
}

class WorkerTest : public ::testing::Test {
protected:
    WorkerTest() {
        engine.GetScenes().Register("A", [](engine::Scene&) {});
        engine.GetScenes().Register("B", [](engine::Scene&) {});
        engine.GetScenes().Load("A");
        worker = Worker::Create(engine);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Tick(1.0f / 60.0f);
        }
    }

    // Members are destroyed in reverse order, so here the worker is released before the engine.
    engine::Engine engine;
    std::shared_ptr<Worker> worker;
    std::vector<std::string> log;
};

TEST_F(WorkerTest, HostIsAPersistentControllersObject) {
    EXPECT_EQ(worker->GetTargetGameObject().GetName(), "Controllers");
    EXPECT_TRUE(worker->GetTargetGameObject().IsPersistent());
    EXPECT_THROW(Worker(nullptr), std::invalid_argument);
}

TEST_F(WorkerTest, FirstStepRunsBeforeStartReturns) {
    auto handle = worker->Start(Task(log, "t", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"t:0"}));
    EXPECT_TRUE(handle.IsRunning());
    // Start has logged t:0, the first frame logs t:1 and the second t:done; the third is to spare.
    Frames(3);
    EXPECT_EQ(log.back(), "t:done");
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(WorkerTest, StartingUnderANameStopsTheRunningTaskOfThatName) {
    auto first = worker->Start("SpeedUpEffectTimer", Task(log, "first", 100));
    auto second = worker->Start("SpeedUpEffectTimer", Task(log, "second", 100));
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    Frames(2);
    // first:0 is in the log, since that step ran inside Start; first:1 would show that the
    // replaced task kept running.
    EXPECT_EQ(std::count(log.begin(), log.end(), "first:1"), 0);
    worker->Stop("SpeedUpEffectTimer");
    EXPECT_FALSE(second.IsRunning());
}

TEST_F(WorkerTest, StopByNameIsHarmlessForUnknownAndFinishedTasks) {
    worker->Stop("never started");
    // With no steps the task ends inside Start, yet its name stays in the worker's map until the
    // Stop below.
    auto done = worker->Start("short", Task(log, "short", 0));
    EXPECT_FALSE(done.IsRunning());
    worker->Stop("short");
    auto other = worker->Start(Task(log, "other", 100));
    worker->Stop("short");  // the name was forgotten: nothing else is touched
    EXPECT_TRUE(other.IsRunning());
}

TEST_F(WorkerTest, StopByHandleLeavesOtherTasksRunning) {
    auto a = worker->Start(Task(log, "a", 100));
    auto b = worker->Start("b", Task(log, "b", 100));
    worker->Stop(a);
    EXPECT_FALSE(a.IsRunning());
    EXPECT_TRUE(b.IsRunning());
}

TEST_F(WorkerTest, TasksSurviveASceneLoad) {
    auto handle = worker->Start(Task(log, "t", 100));
    ASSERT_TRUE(engine.GetScenes().Load("B"));
    // Loading the scene takes no step of the task: t:0 comes from Start, and the two frames give
    // t:1 and t:2.
    Frames(2);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(log.back(), "t:2");
}

struct CountingTicker : ITicker {
    explicit CountingTicker(std::vector<std::string>& log, std::string name)
        : Log(log), Name(std::move(name)) {}
    void Tick(float dt) override {
        Log.push_back(Name);
        Total += dt;
    }
    std::vector<std::string>& Log;
    std::string Name;
    float Total = 0;
};

TEST_F(WorkerTest, TickerForwardsScaledFrameTimeInBindingOrder) {
    auto a = std::make_shared<CountingTicker>(log, "a");
    auto b = std::make_shared<CountingTicker>(log, "b");
    auto* ticker = worker->GetTargetGameObject().AddComponent<TickerBehaviour>();
    ticker->SetTickers({a, b});
    engine.GetTime().SetTimeScale(2.0f);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b", "a", "b"}));
    // Three frames of 1/60 s at double speed add up to 0.1; the tolerance absorbs float rounding.
    EXPECT_NEAR(a->Total, 3 * 2.0f / 60.0f, 1e-5);
}

TEST(WorkerLifetimeTest, AWorkerThatOutlivesItsEngineStartsAndStopsNothing) {
    std::shared_ptr<Worker> worker;
    engine::RoutineHandle running;
    std::vector<std::string> log;
    {
        engine::Engine engine;
        engine.GetScenes().Register("A", [](engine::Scene&) {});
        engine.GetScenes().Load("A");
        worker = Worker::Create(engine);
        running = worker->Start("timer", Task(log, "t", 100));
    }
    // The containers holding the worker go after the engine: their owners still stop their tasks.
    worker->Stop(running);
    worker->Stop("timer");
    // The coroutine is created but its body does not run, so no "late" entry reaches the log.
    EXPECT_FALSE(worker->Start(Task(log, "late", 1)).IsRunning());
    EXPECT_FALSE(worker->Start("late", Task(log, "late", 1)).IsRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"t:0"}));
    EXPECT_THROW(worker->GetTargetGameObject(), std::logic_error);
}

}  // namespace
}  // namespace ProjectUtils
