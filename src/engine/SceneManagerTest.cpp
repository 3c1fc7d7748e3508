/*
 * Checks scene loading through a real engine, with recorder components and the injector writing to
 * a shared journal whose order the tests compare. Direct loads finish inside the call, while
 * asynchronous ones need two ticks: one to build, one to replace. Taking the journal also empties
 * it, so tests do that after their setup to look only at what follows.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/testing/Journal.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/Recorder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::LogCapture;
using testing::Recorder;

class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest() {
        // Only recorders are noted, so other components that get injected leave no line in the
        // journal.
        m_Engine.SetInjector([this](Component& c) {
            if (auto* r = dynamic_cast<Recorder*>(&c)) {
                m_Journal.Add("inject " + r->Name());
            }
        });
        // A root with a child, so the journal shows the order within a tree as well as between
        // scenes.
        GetScenes().Register("Menu", [this](Scene& scene) {
            GameObject* canvas = scene.CreateObject("Canvas");
            canvas->AddComponent<Recorder>(m_Journal, "Menu");
            canvas->CreateChild("Title")->AddComponent<Recorder>(m_Journal, "Title");
        });
        GetScenes().Register("Game", [this](Scene& scene) {
            scene.CreateObject("World")->AddComponent<Recorder>(m_Journal, "Game");
        });
    }

    SceneManager& GetScenes() { return m_Engine.GetScenes(); }

    LogCapture m_Log;
    Journal m_Journal;
    // Declared last and so destroyed first, while the journal that the injector and the build
    // functions refer to still exists.
    Engine m_Engine;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneInjectingBeforeActivation) {
    ASSERT_TRUE(GetScenes().Load("Menu"));
    EXPECT_EQ(GetScenes().GetActiveSceneName(), "Menu");
    // Both injections come before the first Awake, because the whole scene is injected before any
    // root is activated. Each object then gets Awake and OnEnable before its child does.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("inject Menu", "inject Title", "Menu.Awake", "Menu.OnEnable",
                                              "Title.Awake", "Title.OnEnable"));
    ASSERT_NE(GetScenes().GetActiveScene().Find("Canvas/Title"), nullptr);

    ASSERT_TRUE(GetScenes().Load("Game"));
    // The old scene is gone before the new one is injected.
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("Menu.OnDisable", "Title.OnDisable", "Menu.OnDestroy", "Title.OnDestroy",
                            "inject Game", "Game.Awake", "Game.OnEnable"));
    EXPECT_EQ(GetScenes().GetActiveScene().Find("Canvas"), nullptr);
    EXPECT_NE(GetScenes().GetActiveScene().Find("World"), nullptr);
}

// Three routines are compared: one on a persistent object, one without an owner and one on an
// object of the scene being replaced. Only the last may stop.
TEST_F(SceneManagerTest, PersistentObjectsAndTheirRoutinesSurviveLoads) {
    GetScenes().Load("Menu");
    GameObject* controllers = GetScenes().GetActiveScene().CreateObject("Controllers");
    controllers->MarkPersistent();
    Recorder* host = controllers->AddComponent<Recorder>(m_Journal, "Host");
    int steps = 0;
    // The counter is passed as a parameter, not captured. The closure is a temporary that is gone
    // once the routine suspends, while parameters live in the coroutine frame.
    RoutineHandle onHost = host->StartRoutine([](int& steps) -> Routine {
        for (;;) {
            ++steps;
            co_yield NextFrame{};
        }
    }(steps));
    RoutineHandle ownerless = m_Engine.StartRoutine([]() -> Routine {
        for (;;) {
            co_yield NextFrame{};
        }
    }());
    Recorder* menu = GetScenes().GetActiveScene().Find("Canvas")->GetComponent<Recorder>();
    RoutineHandle onMenu = menu->StartRoutine([]() -> Routine {
        for (;;) {
            co_yield NextFrame{};
        }
    }());
    m_Engine.Tick(0.1f);
    m_Journal.Take();

    GetScenes().Load("Game");
    m_Engine.Tick(0.1f);
    EXPECT_TRUE(controllers->IsPersistent());
    EXPECT_FALSE(controllers->IsDestroyed());
    EXPECT_EQ(GetScenes().GetPersistentScene().Find("Controllers"), controllers);
    EXPECT_TRUE(onHost.IsRunning());
    EXPECT_TRUE(ownerless.IsRunning());
    EXPECT_FALSE(onMenu.IsRunning());
    // One step when the routine starts and one in each of the two ticks, so the load between them
    // neither skips nor repeats a step.
    EXPECT_EQ(steps, 3);
    EXPECT_THAT(m_Journal.Take(), ::testing::Not(::testing::Contains("Host.OnDisable")));
}

// Persistence applies to whole root trees, so marking a child changes nothing and logs one
// warning.
TEST_F(SceneManagerTest, MarkingAChildPersistentIsRefused) {
    GetScenes().Load("Menu");
    GameObject* title = GetScenes().GetActiveScene().Find("Canvas/Title");
    title->MarkPersistent();
    EXPECT_FALSE(title->IsPersistent());
    EXPECT_EQ(m_Log.Warnings.size(), 1u);
}

TEST_F(SceneManagerTest, ObjectMarkedPersistentWhileItsSceneBuildsIsKept) {
    GetScenes().Register("Boot", [this](Scene& scene) {
        GameObject* kept = scene.CreateObject("Kept");
        // The scene is not running yet, so the mark is only acted on when the built scene replaces
        // the active one.
        kept->MarkPersistent();
        kept->AddComponent<Recorder>(m_Journal, "Kept");
    });
    GetScenes().Load("Boot");
    // Injected and awakened once each, although the object changes scene between the two.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("inject Kept", "Kept.Awake", "Kept.OnEnable"));
    GetScenes().Load("Game");
    ASSERT_NE(GetScenes().GetPersistentScene().Find("Kept"), nullptr);
    // The second load destroys the roots of the scene that built the object, and the object must
    // still be active after it.
    EXPECT_TRUE(GetScenes().GetPersistentScene().Find("Kept")->IsActiveInHierarchy());
}

TEST_F(SceneManagerTest, AsyncLoadReportsProgressAndCompletesOnce) {
    GetScenes().Load("Menu");
    m_Journal.Take();
    int completions = 0;
    auto operation = GetScenes().LoadAsync("Game");
    ASSERT_NE(operation, nullptr);
    // The checks inside the callback hold because the pending load is cleared and the new scene is
    // in place before callbacks run.
    operation->OnCompleted([&] {
        ++completions;
        EXPECT_FALSE(GetScenes().IsLoading());
        EXPECT_EQ(GetScenes().GetActiveSceneName(), "Game");
    });
    EXPECT_TRUE(GetScenes().IsLoading());
    EXPECT_EQ(operation->GetProgress(), 0.0f);

    m_Engine.Tick(0.1f);  // built, not yet active
    EXPECT_FLOAT_EQ(operation->GetProgress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_EQ(GetScenes().GetActiveSceneName(), "Menu");

    // The second tick does the replacement and then carries on with the frame, which is why Start
    // and Update are already in the journal.
    m_Engine.Tick(0.1f);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_TRUE(operation->Succeeded());
    EXPECT_EQ(operation->GetProgress(), 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(GetScenes().IsLoading());
    // New objects start and update in the frame they are activated.
    EXPECT_THAT(m_Journal.Take(), ::testing::IsSupersetOf({"Game.Awake", "Game.Start", "Game.Update"}));

    bool late = false;
    // The operation is done by now, so the callback runs inside this call and needs no further
    // tick.
    operation->OnCompleted([&] { late = true; });
    EXPECT_TRUE(late);
}

// The pending operation blocks both kinds of load from the moment it is requested, before anything
// is built. Each refusal logs one warning, hence two.
TEST_F(SceneManagerTest, SecondLoadWhileLoadingIsRefusedWithALogLine) {
    auto first = GetScenes().LoadAsync("Menu");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetScenes().LoadAsync("Game"), nullptr);
    EXPECT_FALSE(GetScenes().Load("Game"));
    EXPECT_EQ(m_Log.Warnings.size(), 2u);
    m_Engine.Tick(0.1f);
    m_Engine.Tick(0.1f);
    EXPECT_EQ(GetScenes().GetActiveSceneName(), "Menu");
    // Two ticks have finished the first load, so a new request is accepted again.
    EXPECT_NE(GetScenes().LoadAsync("Game"), nullptr);
}

TEST_F(SceneManagerTest, RoutineWaitingOnTheLoadResumesWhenItIsDone) {
    std::vector<float> progress;
    bool resumed = false;
    m_Engine.StartRoutine([](SceneManager& scenes, std::vector<float>& progress, bool& resumed) -> Routine {
        auto operation = scenes.LoadAsync("Game");
        // The start records 0.0 and the first tick 0.9. The second tick completes the load before
        // the routine runs, so the loop ends without recording 1.0.
        while (!operation->IsDone()) {
            progress.push_back(operation->GetProgress());
            co_yield NextFrame{};
        }
        // The operation is already done here, and waiting on it must still let the routine go on.
        co_yield operation;
        resumed = true;
    }(GetScenes(), progress, resumed));
    for (int i = 0; i < 4; ++i) {
        m_Engine.Tick(0.1f);
    }
    EXPECT_TRUE(resumed);
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.9f));
}

// Covers both ways to fail on both kinds of load. An unknown name is refused at the request, but a
// build that throws is only found out when it runs, so the asynchronous load does return an
// operation.
TEST_F(SceneManagerTest, UnknownOrFailingSceneKeepsTheCurrentOne) {
    GetScenes().Load("Menu");
    m_Journal.Take();
    GetScenes().Register("Broken", [this](Scene& scene) {
        // The object is created before the throw, so there is something half-built to clean up.
        scene.CreateObject("Half")->AddComponent<Recorder>(m_Journal, "Half");
        throw std::runtime_error("scene build broke");
    });
    EXPECT_FALSE(GetScenes().Load("Nowhere"));
    EXPECT_EQ(GetScenes().LoadAsync("Nowhere"), nullptr);
    EXPECT_FALSE(GetScenes().Load("Broken"));
    auto operation = GetScenes().LoadAsync("Broken");
    ASSERT_NE(operation, nullptr);
    // One tick is enough, because a failed build completes the operation at once and never reaches
    // the replacement.
    m_Engine.Tick(0.1f);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FALSE(operation->Succeeded());
    EXPECT_FALSE(GetScenes().IsLoading());

    EXPECT_EQ(GetScenes().GetActiveSceneName(), "Menu");
    EXPECT_NE(GetScenes().GetActiveScene().Find("Canvas"), nullptr);
    const auto lines = m_Journal.Take();
    // The half-built object must never wake, and the menu must not be disabled even briefly.
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains("Half.Awake")));
    EXPECT_THAT(lines, ::testing::Not(::testing::Contains("Menu.OnDisable")));
}

TEST_F(SceneManagerTest, ComponentMayLoadASceneFromItsUpdate) {
    GetScenes().Load("Menu");
    Recorder* menu = GetScenes().GetActiveScene().Find("Canvas")->GetComponent<Recorder>();
    // The load runs in the middle of the update pass, so the component is destroyed while its own
    // hook is still on the stack.
    menu->OnUpdateDo = [this](Recorder&) { GetScenes().Load("Game"); };
    m_Engine.Tick(0.1f);  // the caller's own object goes away under it
    EXPECT_EQ(GetScenes().GetActiveSceneName(), "Game");
    // A further frame has to run normally with the old scene gone.
    m_Engine.Tick(0.1f);
}

}  // namespace
}  // namespace engine
