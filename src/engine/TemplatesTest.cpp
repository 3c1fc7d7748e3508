/*
 * Builds objects from registered template paths and checks the order of the steps: the builder
 * fills a new root, the injector visits its components, and only then do Awake and OnEnable run.
 * The fixture writes these steps as text lines into one journal, so a test proves an order by
 * comparing the whole list. Taking the lines also empties the journal, which lets a test look at
 * one phase at a time.
 */
#include <stdexcept>
#include <string>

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

// A component with an injection hook, as the container would call it.
class Wired : public Behaviour {
public:
    void Init(int value) { Value = value; }
    int Value = 0;
    // Starts at -1, which is neither the default 0 nor the injected 42, so it shows both whether
    // Awake ran and whether injection came before it.
    int ValueAtAwake = -1;

protected:
    void Awake() override { ValueAtAwake = Value; }
};

class TemplatesTest : public ::testing::Test {
protected:
    TemplatesTest() {
        // Components arrive by base reference, and the casts pick out the two kinds the tests
        // watch. Only a Recorder leaves a journal line; a Wired shows its injection through its
        // value.
        m_Engine.SetInjector([this](Component& c) {
            if (auto* r = dynamic_cast<Recorder*>(&c)) {
                m_Journal.Add("inject " + r->Name());
            }
            if (auto* w = dynamic_cast<Wired*>(&c)) {
                w->Init(42);
            }
        });
        // One instance holds three components given here: a Recorder on the root, and a Recorder
        // and a Wired on Money.
        GetTemplates().Register("Prefabs/TopBar", [this](GameObject& root) {
            root.AddComponent<Recorder>(m_Journal, "Bar");
            GameObject* money = root.CreateChild("Money");
            money->AddComponent<Recorder>(m_Journal, "Money");
            money->AddComponent<Wired>();
            root.CreateChild("Hidden")->SetActive(false);
        });
    }

    Templates& GetTemplates() { return m_Engine.GetTemplates(); }
    Scene& GetScene() { return m_Engine.GetScenes().GetActiveScene(); }

    LogCapture m_Log;
    Journal m_Journal;
    // Declared last, so it is destroyed first, while the journal handed to the recorders still
    // exists.
    Engine m_Engine;
};

TEST_F(TemplatesTest, InstanceIsBuiltInjectedThenActivated) {
    GameObject* canvas = GetScene().CreateObject("Canvas");
    GameObject* bar = GetTemplates().Instantiate("Prefabs/TopBar", canvas);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetName(), "TopBar");
    EXPECT_EQ(bar->GetParent(), canvas);
    // Both inject lines come before the first Awake: the whole tree is injected before any part of
    // it wakes, so Awake may rely on injected values anywhere in the instance.
    EXPECT_THAT(m_Journal.Take(), ElementsAre("inject Bar", "inject Money", "Bar.Awake", "Bar.OnEnable",
                                              "Money.Awake", "Money.OnEnable"));
    Wired* wired = bar->Find("Money")->GetComponent<Wired>();
    ASSERT_NE(wired, nullptr);
    EXPECT_EQ(wired->ValueAtAwake, 42);
    EXPECT_FALSE(bar->Find("Hidden")->IsActiveInHierarchy());

    // With no parent given, the instance becomes a root of the active scene.
    GameObject* second = GetTemplates().Instantiate("Prefabs/TopBar");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetParent(), nullptr);
    EXPECT_EQ(&second->GetScene(), &GetScene());
}

TEST_F(TemplatesTest, InjectorGivenToTheCallIsUsedInstead) {
    int injected = 0;
    // The fixture's injector stays out of this call, so the journal has no inject lines and the
    // counter sees both Recorders and the Wired.
    GetTemplates().Instantiate("Prefabs/TopBar", nullptr, [&](Component&) { ++injected; });
    EXPECT_EQ(injected, 3);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("Bar.Awake", "Bar.OnEnable", "Money.Awake", "Money.OnEnable"));
}

TEST_F(TemplatesTest, InstanceUnderAnInactiveParentIsInjectedButWaitsForActivation) {
    GameObject* closed = GetScene().CreateObject("Closed");
    // The parent must be inactive before the build; injection still happens at once, and only the
    // wake-up is put off until SetActive(true).
    closed->SetActive(false);
    GetTemplates().Instantiate("Prefabs/TopBar", closed);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("inject Bar", "inject Money"));
    closed->SetActive(true);
    EXPECT_THAT(m_Journal.Take(), ElementsAre("Bar.Awake", "Bar.OnEnable", "Money.Awake", "Money.OnEnable"));
}

TEST_F(TemplatesTest, NestedTemplatesAreInjectedOnceByTheOutermostBuild) {
    // The inner Instantiate runs while the outer builder is still at work. If it injected on its
    // own, "inject Bar" would come before "inject Screen" and appear again in the outer pass.
    GetTemplates().Register("Prefabs/Screen", [this](GameObject& root) {
        root.AddComponent<Recorder>(m_Journal, "Screen");
        GetTemplates().Instantiate("Prefabs/TopBar", &root);
    });
    GetTemplates().Instantiate("Prefabs/Screen");
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("inject Screen", "inject Bar", "inject Money", "Screen.Awake", "Screen.OnEnable",
                            "Bar.Awake", "Bar.OnEnable", "Money.Awake", "Money.OnEnable"));

    // A scene builder is another outer build around a template. Counting single lines keeps the
    // check to "once" without fixing the order of the rest.
    m_Engine.GetScenes().Register("Main", [this](Scene& scene) {
        GetTemplates().Instantiate("Prefabs/TopBar", scene.CreateObject("Canvas"));
    });
    m_Engine.GetScenes().Load("Main");
    const auto lines = m_Journal.Take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "inject Bar"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Bar.Awake"), 1);
}

TEST_F(TemplatesTest, AdditionsRunAfterTheBuildAndOutliveItsReplacement) {
    // An addition may be registered before its template, but it does not make the path buildable
    // by itself.
    GetTemplates().Extend("Prefabs/Panel", [this](GameObject& root) {
        root.CreateChild("Timer")->AddComponent<Recorder>(m_Journal, "Timer");
    });
    EXPECT_EQ(GetTemplates().Instantiate("Prefabs/Panel"), nullptr);
    // Drops what the refused call logged, so the later check sees only errors from the steps
    // below.
    m_Log.Errors.clear();

    GetTemplates().Register("Prefabs/Panel",
                            [this](GameObject& root) { root.AddComponent<Recorder>(m_Journal, "Old"); });
    // The second registration replaces the first builder, so "Old" must not show up, while the
    // Timer addition made earlier still runs.
    GetTemplates().Register("Prefabs/Panel",
                            [this](GameObject& root) { root.AddComponent<Recorder>(m_Journal, "Panel"); });
    GetTemplates().Extend("Prefabs/Panel", [this](GameObject& root) {
        // Runs after the earlier addition.
        ASSERT_NE(root.Find("Timer"), nullptr);
        root.AddComponent<Recorder>(m_Journal, "Badge");
    });
    GameObject* panel = GetTemplates().Instantiate("Prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    // The order follows the tree and not the time of adding: Timer was created before Badge, but
    // Badge sits on the root and so comes first.
    EXPECT_THAT(m_Journal.Take(),
                ElementsAre("inject Panel", "inject Badge", "inject Timer", "Panel.Awake", "Panel.OnEnable",
                            "Badge.Awake", "Badge.OnEnable", "Timer.Awake", "Timer.OnEnable"));
    EXPECT_TRUE(m_Log.Errors.empty());
    // Other paths are left alone.
    GetTemplates().Instantiate("Prefabs/TopBar");
    // Two inject lines plus Awake and OnEnable for Bar and Money make 6; a leaked addition would
    // add more.
    EXPECT_EQ(m_Journal.Take().size(), 6u);
}

TEST_F(TemplatesTest, UnsafeOrUnknownPathGivesNothing) {
    // Four badly formed paths and one well-formed path that nobody registered; each is refused
    // with one error and creates no object.
    for (const char* path :
         {"../Prefabs/TopBar", "/Prefabs/TopBar", "Prefabs/../TopBar", "", "Prefabs/Missing"}) {
        EXPECT_EQ(GetTemplates().Instantiate(path), nullptr) << path;
    }
    EXPECT_EQ(m_Log.Errors.size(), 5u);
    EXPECT_EQ(GetScene().GetRootCount(), 0u);
}

TEST_F(TemplatesTest, FailingBuildOrInjectionLeavesNothingBehind) {
    // Throws after a component was added, so a half-built object exists when the exception leaves
    // the builder. The second case fails later, during injection of a finished tree; neither may
    // leave a root or wake a recorder.
    GetTemplates().Register("Prefabs/Broken", [this](GameObject& root) {
        root.AddComponent<Recorder>(m_Journal, "Broken");
        throw std::runtime_error("template broke");
    });
    EXPECT_THROW(GetTemplates().Instantiate("Prefabs/Broken"), std::runtime_error);
    EXPECT_THROW(GetTemplates().Instantiate("Prefabs/TopBar", nullptr,
                                            [](Component&) { throw std::runtime_error("cannot resolve"); }),
                 std::runtime_error);
    EXPECT_EQ(GetScene().GetRootCount(), 0u);
    EXPECT_THAT(m_Journal.Lines, IsEmpty());
}

}  // namespace
}  // namespace engine
