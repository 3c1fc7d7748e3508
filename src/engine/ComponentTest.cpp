/*
 * Checks which lifecycle hooks components receive, and in what order, by driving a real engine.
 * Recorder components append lines such as "R.Awake" to a journal; a test arranges objects, acts,
 * and compares what was added since the last Take() with the full expected sequence. Some tests
 * hang a lambda on a recorder to create, activate or destroy objects from inside a hook. Later
 * ones cover classes that override no per-frame hook and so stay out of the engine's update lists.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Behaviour.h"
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

// The member order matters: m_Engine is declared last and so destroyed first, and the OnDisable
// and OnDestroy lines written during its shutdown still find a living journal.
class LifecycleTest : public ::testing::Test {
protected:
    Recorder* Add(GameObject* object, std::string name) {
        return object->AddComponent<Recorder>(m_Journal, name);
    }
    Scene& GetScene() { return m_Engine.GetScenes().GetActiveScene(); }
    void Tick() { m_Engine.Tick(0.1f); }

    LogCapture m_Log;
    Journal m_Journal;
    Engine m_Engine;
};

// Components are added in the order G, C1, C2, S, R, yet the hooks follow the tree: an object's
// own components in the order they were added, then its children depth first, so G comes before S.
// Awake and OnEnable of one component run back to back, not as two passes.
TEST_F(LifecycleTest, ActivationRunsAwakeThenOnEnableParentsBeforeChildren) {
    GameObject* root = GetScene().CreateObject("Root");
    root->SetActive(false);
    GameObject* child = root->CreateChild("Child");
    GameObject* grandchild = child->CreateChild("Grandchild");
    GameObject* second = root->CreateChild("Second");
    Add(grandchild, "G");
    Add(child, "C1");
    Add(child, "C2");
    Add(second, "S");
    Add(root, "R");
    EXPECT_THAT(m_Journal.Lines, IsEmpty());

    root->SetActive(true);
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("R.Awake", "R.OnEnable", "C1.Awake", "C1.OnEnable", "C2.Awake", "C2.OnEnable",
                            "G.Awake", "G.OnEnable", "S.Awake", "S.OnEnable"));
}

// First sits on the child and Second on its parent, so the expected lines show that Start and the
// updates follow the order of the AddComponent calls, not the hierarchy.
TEST_F(LifecycleTest, UpdatesRunInCreationOrderAfterEveryStart) {
    GameObject* root = GetScene().CreateObject("Root");
    GameObject* child = root->CreateChild("Child");
    Add(child, "First");
    Add(root, "Second");
    m_Journal.Take();

    Tick();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("First.Start", "Second.Start", "First.Update", "Second.Update",
                                              "First.LateUpdate", "Second.LateUpdate"));
    // Nothing waits for its Start now, so the engine takes its shorter path over the update list,
    // which must keep the same order.
    Tick();
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("First.Update", "Second.Update", "First.LateUpdate", "Second.LateUpdate"));
}

// Activating the object wakes a disabled component but does not enable it, and until it is enabled
// frames pass without a Start.
TEST_F(LifecycleTest, StartWaitsForOnEnable) {
    GameObject* object = GetScene().CreateObject("Object");
    object->SetActive(false);
    Recorder* r = Add(object, "R");
    r->SetEnabled(false);
    Tick();
    object->SetActive(true);
    Tick();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("R.Awake"));

    r->SetEnabled(true);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("R.OnEnable"));
    Tick();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("R.Start", "R.Update", "R.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeIsAwakeAtOnceAndStartsNextFrame) {
    GameObject* object = GetScene().CreateObject("Object");
    Recorder* spawner = Add(object, "Spawner");
    spawner->OnUpdateDo = [this](Recorder& self) {
        // Looks at the newest recorder so that just one is added: in the first frame that is
        // "Spawner", in the second it is "Late" and nothing happens.
        if (!self.GetGameObject().GetComponents<Recorder>().back()->Name().starts_with("Late")) {
            Add(&self.GetGameObject(), "Late");
        }
    };
    m_Journal.Take();

    // The engine counts the components before updating them, so Late, appended at slot 1 while the
    // count is 1, gets neither Start nor Update in this frame. LateUpdate takes its own count,
    // which includes Late, and skips it because it has not started.
    Tick();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("Spawner.Start", "Spawner.Update", "Late.Awake",
                                              "Late.OnEnable", "Spawner.LateUpdate"));
    Tick();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("Late.Start", "Spawner.Update", "Late.Update",
                                              "Spawner.LateUpdate", "Late.LateUpdate"));
}

TEST_F(LifecycleTest, DeactivationDisablesTheTreeAndReactivationEnablesWithoutStart) {
    GameObject* root = GetScene().CreateObject("Root");
    GameObject* child = root->CreateChild("Child");
    GameObject* hidden = root->CreateChild("Hidden");
    hidden->SetActive(false);
    Add(root, "R");
    Recorder* off = Add(root, "Off");
    // Off is disabled and H sits under an inactive child, so neither may show up when the root is
    // switched off and on again.
    off->SetEnabled(false);
    Add(child, "C");
    Add(hidden, "H");
    // Gets the Start of R and C done now; otherwise it would appear in the frame after
    // reactivation.
    Tick();
    m_Journal.Take();

    root->SetActive(false);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("R.OnDisable", "C.OnDisable"));
    // A child keeps its own flag when an ancestor goes inactive, which is why reactivating the
    // root brings back C but not H.
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(child->IsActiveSelf());
    Tick();
    EXPECT_THAT(m_Journal.Take(), IsEmpty());

    root->SetActive(true);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("R.OnEnable", "C.OnEnable"));
    EXPECT_FALSE(hidden->IsActiveInHierarchy());
    Tick();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("R.Update", "C.Update", "R.LateUpdate", "C.LateUpdate"));
}

// Destroy() only queues the object: V and its child still get this frame's Update and LateUpdate
// and are torn down after rendering. OnDisable runs through the whole tree before the first
// OnDestroy.
TEST_F(LifecycleTest, DestroyDuringUpdateWaitsForTheEndOfTheFrame) {
    GameObject* killer = GetScene().CreateObject("Killer");
    GameObject* victim = GetScene().CreateObject("Victim");
    GameObject* victimChild = victim->CreateChild("Child");
    Add(killer, "K")->OnUpdateDo = [victim](Recorder& self) {
        victim->Destroy();
        self.OnUpdateDo = nullptr;  // the victim is released after this frame
    };
    Add(victim, "V");
    Add(victimChild, "VC");
    m_Engine.SetRenderer([this] { m_Journal.Add("render"); });
    Tick();
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("K.Awake", "K.OnEnable", "V.Awake", "V.OnEnable", "VC.Awake", "VC.OnEnable",
                            "K.Start", "V.Start", "VC.Start", "K.Update", "V.Update", "VC.Update",
                            "K.LateUpdate", "V.LateUpdate", "VC.LateUpdate", "render", "V.OnDisable",
                            "VC.OnDisable", "V.OnDestroy", "VC.OnDestroy"));
    EXPECT_EQ(GetScene().GetRootCount(), 1u);
    Tick();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("K.Update", "K.LateUpdate", "render"));
}

// DestroyImmediate runs the teardown hooks inside A's own Update. A2 has started but leaves the
// lists before its turn, so it gets no Update, while B carries on. Reading self afterwards works
// because the engine keeps destroyed objects in memory until the frame's dispatch scope closes.
TEST_F(LifecycleTest, ComponentMayDestroyItsOwnObjectAtOnceInsideAHook) {
    GameObject* first = GetScene().CreateObject("First");
    GameObject* second = GetScene().CreateObject("Second");
    Add(first, "A")->OnUpdateDo = [](Recorder& self) {
        self.GetGameObject().DestroyImmediate();
        self.GetGameObject().DestroyImmediate();  // twice is harmless
        EXPECT_TRUE(self.GetGameObject().IsDestroyed());
    };
    Add(first, "A2");
    Add(second, "B");
    Tick();
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("A.Awake", "A.OnEnable", "A2.Awake", "A2.OnEnable", "B.Awake", "B.OnEnable",
                            "A.Start", "A2.Start", "B.Start", "A.Update", "A.OnDisable", "A2.OnDisable",
                            "A.OnDestroy", "A2.OnDestroy", "B.Update", "B.LateUpdate"));
    EXPECT_EQ(GetScene().GetRootCount(), 1u);
    EXPECT_EQ(GetScene().GetRoot(0), second);
}

// C's OnDisable destroys the parent while the child's own destruction is still under way. The two
// overlap on C, which must still get one OnDisable and one OnDestroy.
TEST_F(LifecycleTest, HookDestroyingAnAncestorStillCallsEachOnDestroyOnce) {
    GameObject* parent = GetScene().CreateObject("Parent");
    GameObject* child = parent->CreateChild("Child");
    Add(parent, "P");
    Add(child, "C")->OnDisableDo = [parent](Recorder&) { parent->DestroyImmediate(); };
    m_Journal.Take();

    child->DestroyImmediate();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("C.OnDisable", "P.OnDisable", "P.OnDestroy", "C.OnDestroy"));
    EXPECT_EQ(GetScene().GetRootCount(), 0u);
}

// Teardown mirrors set-up: without an Awake there is no OnDestroy, and without an OnEnable no
// OnDisable.
TEST_F(LifecycleTest, ObjectNeverActivatedIsDestroyedWithoutHooks) {
    GameObject* object = GetScene().CreateObject("Object");
    object->SetActive(false);
    Add(object, "R");
    object->DestroyImmediate();
    EXPECT_THAT(m_Journal.Lines, IsEmpty());
}

// Exceptions are caught per call, so a throwing Update does not cost the next component its own.
TEST_F(LifecycleTest, ThrowingHookIsLoggedAndTheFrameGoesOn) {
    GameObject* object = GetScene().CreateObject("Object");
    Add(object, "Bad")->OnUpdateDo = [](Recorder&) { throw std::runtime_error("update broke"); };
    Add(object, "Good");
    Tick();
    EXPECT_THAT(m_Log.Errors, ElementsAre("update broke"));
    EXPECT_THAT(m_Journal.Take(), ::testing::Contains("Good.Update"));
}

TEST_F(LifecycleTest, ReparentingTellsTheTreeAndFollowsTheNewParentsActivity) {
    GameObject* closed = GetScene().CreateObject("Closed");
    closed->SetActive(false);
    GameObject* open = GetScene().CreateObject("Open");
    GameObject* moving = open->CreateChild("Moving");
    GameObject* movingChild = moving->CreateChild("Child");
    Add(moving, "M");
    Add(movingChild, "MC");
    m_Journal.Take();

    // The whole subtree hears of the new parent before its activity changes, so both notices
    // precede the first OnDisable.
    moving->SetParent(closed);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("M.OnTransformParentChanged", "MC.OnTransformParentChanged",
                                              "M.OnDisable", "MC.OnDisable"));
    // A null parent makes the object a root of the scene, which takes the count to three: Closed,
    // Open and Moving. Its own flag is still on, so it becomes active again.
    moving->SetParent(nullptr);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("M.OnTransformParentChanged", "MC.OnTransformParentChanged",
                                              "M.OnEnable", "MC.OnEnable"));
    EXPECT_EQ(moving->GetParent(), nullptr);
    EXPECT_EQ(GetScene().GetRootCount(), 3u);
}

// No Tick runs here, so On has not started: the notice needs a component that is active and
// enabled, not one that has had its Start.
TEST_F(LifecycleTest, ApplicationPauseReachesActiveEnabledComponents) {
    GameObject* object = GetScene().CreateObject("Object");
    GameObject* hidden = GetScene().CreateObject("Hidden");
    Add(object, "On");
    Add(object, "Off")->SetEnabled(false);
    Add(hidden, "Hidden");
    hidden->SetActive(false);
    m_Journal.Take();

    m_Engine.SetApplicationPause(true);
    m_Engine.SetApplicationPause(false);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("On.OnApplicationPause(true)", "On.OnApplicationPause(false)"));
}

// The journal stands outside the block so that the lines written by the engine's destructor can be
// read afterwards. The persistent object goes too, after the ordinary one.
TEST_F(LifecycleTest, EngineShutdownDisablesAndDestroysEverything) {
    Journal journal;
    {
        Engine engine;
        GameObject* object = engine.GetScenes().GetActiveScene().CreateObject("Object");
        object->AddComponent<Recorder>(journal, "R");
        GameObject* kept = engine.GetScenes().GetActiveScene().CreateObject("Kept");
        kept->MarkPersistent();
        kept->AddComponent<Recorder>(journal, "K");
        journal.Take();
    }
    EXPECT_THAT(journal.Lines, ElementsAre("R.OnDisable", "R.OnDestroy", "K.OnDisable", "K.OnDestroy"));
}

// A component with lifecycle hooks but no per-frame ones.
class StartOnly : public Behaviour {
public:
    StartOnly(Journal& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}

protected:
    // The one hook it records, so its Awake and OnEnable leave no line in the expected sequences.
    void Start() override { m_Journal.Add(m_Name + ".Start"); }

private:
    Journal& m_Journal;
    std::string m_Name;
};

struct PlainComponent : Component {};
struct PublicUpdate : Behaviour {
    void Update(float) override {}
};
struct PrivateLateUpdate : Behaviour {
private:
    void LateUpdate(float) override {}
};
// Declares no hook itself; both overrides come from Recorder and must count all the same.
struct InheritsUpdate : Recorder {
    using Recorder::Recorder;
};

// The answer depends on the class alone, so no object is needed, and the access level of an
// override must not change it.
TEST(FrameTicksTest, OnlyClassesThatOverrideAFrameHookAreTicked) {
    EXPECT_FALSE(GameObject::OverridesUpdate<PlainComponent>());
    EXPECT_FALSE(GameObject::OverridesLateUpdate<PlainComponent>());
    EXPECT_FALSE(GameObject::OverridesUpdate<StartOnly>());
    EXPECT_TRUE(GameObject::OverridesUpdate<PublicUpdate>());
    EXPECT_FALSE(GameObject::OverridesLateUpdate<PublicUpdate>());
    EXPECT_FALSE(GameObject::OverridesUpdate<PrivateLateUpdate>());
    EXPECT_TRUE(GameObject::OverridesLateUpdate<PrivateLateUpdate>());
    EXPECT_TRUE(GameObject::OverridesUpdate<Recorder>());  // protected overrides
    EXPECT_TRUE(GameObject::OverridesUpdate<InheritsUpdate>());
    EXPECT_TRUE(GameObject::OverridesLateUpdate<InheritsUpdate>());
}

// Quiet is in neither update list, so a frame that walked only those would not start it. While a
// Start is pending the engine walks all components, which puts Quiet.Start between the other two.
TEST_F(LifecycleTest, ComponentWithoutFrameHooksStillStartsBeforeTheFirstUpdates) {
    GameObject* root = GetScene().CreateObject("Root");
    Add(root, "Ticking");
    root->AddComponent<StartOnly>(m_Journal, "Quiet");
    Add(root, "Last");
    m_Journal.Take();

    Tick();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("Ticking.Start", "Quiet.Start", "Last.Start", "Ticking.Update",
                                              "Last.Update", "Ticking.LateUpdate", "Last.LateUpdate"));
    Tick();
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("Ticking.Update", "Last.Update", "Ticking.LateUpdate", "Last.LateUpdate"));
}

// Once every component has started a frame visits only what updates; an Update that activates
// components must still start those after it in creation order within the same frame.
TEST_F(LifecycleTest, UpdateActivatingComponentsStartsThoseAfterItThisFrame) {
    // Created first and so ahead of Trigger: the slots are Earlier 0, Trigger 1, Quiet 2 and
    // Ticking 3.
    GameObject* before = GetScene().CreateObject("Before");
    before->SetActive(false);
    before->AddComponent<StartOnly>(m_Journal, "Earlier");
    GameObject* root = GetScene().CreateObject("Root");
    Recorder* trigger = Add(root, "Trigger");
    GameObject* later = GetScene().CreateObject("Later");
    later->SetActive(false);
    later->AddComponent<StartOnly>(m_Journal, "Quiet");
    Add(later, "Ticking");
    Tick();
    m_Journal.Take();

    trigger->OnUpdateDo = [&](Recorder&) {
        before->SetActive(true);
        later->SetActive(true);
    };
    // Trigger's Update makes three components live, and the engine goes on over the full list from
    // slot 2: Quiet starts, then Ticking starts and updates. Earlier, at slot 0, has been passed
    // and waits for the next frame.
    Tick();
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("Trigger.Update", "Ticking.Awake", "Ticking.OnEnable", "Quiet.Start",
                            "Ticking.Start", "Ticking.Update", "Trigger.LateUpdate", "Ticking.LateUpdate"));
    trigger->OnUpdateDo = nullptr;
    Tick();
    EXPECT_THAT(m_Journal.Take(), ElementsAre("Earlier.Start", "Trigger.Update", "Ticking.Update",
                                              "Trigger.LateUpdate", "Ticking.LateUpdate"));
}

// First is waiting for its Start when it is disabled. Enabling it must count it as pending again:
// with no pending Start the engine walks the update list without testing m_Started, and Update
// would come before Start.
TEST_F(LifecycleTest, ComponentDisabledBeforeItsStartStartsWhenEnabledAgain) {
    GameObject* root = GetScene().CreateObject("Root");
    Recorder* first = Add(root, "First");
    first->SetEnabled(false);
    Tick();
    Tick();
    m_Journal.Take();

    first->SetEnabled(true);
    Tick();
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("First.OnEnable", "First.Start", "First.Update", "First.LateUpdate"));
}

}  // namespace
}  // namespace engine
