/*
 * Checks how game objects are found, ordered, reparented, destroyed and searched for components,
 * using a real engine and its active scene. The fixture builds one small tree before a test runs;
 * the test changes it and reads the outcome back through child order, parent pointers and the
 * number of logged errors. Destruction is tried both queued and immediate, and Tick runs the frame
 * at whose end queued destruction takes effect.
 */
#include <string>
#include <vector>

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
using testing::LogCapture;

// With Derived below, a two-level chain: a lookup by Base has to match a component whose exact
// type is Derived.
class Base : public Behaviour {};
class Derived : public Base {};
// Derives from Component directly, so a lookup by Base cannot match it while a lookup by Component
// can.
class Other : public Component {
public:
    explicit Other(std::string tag) : Tag(std::move(tag)) {}
    std::string Tag;
};

// Root gets the children A, B and C in that order, and A carries the chain Deep/Leaf. GoogleTest
// constructs a new fixture for each test, so changes to the tree do not leak into the next one.
class GameObjectTest : public ::testing::Test {
protected:
    GameObjectTest() {
        m_Root = GetScene().CreateObject("Root");
        m_A = m_Root->CreateChild("A");
        m_B = m_Root->CreateChild("B");
        m_C = m_Root->CreateChild("C");
        m_A->CreateChild("Deep")->CreateChild("Leaf");
    }
    Scene& GetScene() { return m_Engine.GetScenes().GetActiveScene(); }
    // Reads the children by index, so one comparison checks both their order and their number.
    std::vector<std::string> ChildNames(const GameObject* parent) {
        std::vector<std::string> names;
        for (int i = 0; i < parent->GetChildCount(); ++i) {
            names.push_back(parent->GetChild(i)->GetName());
        }
        return names;
    }

    // Members are destroyed in reverse order: the engine goes first, while the journal and the log
    // capture declared above it still exist.
    LogCapture m_Log;
    testing::Journal m_Journal;
    Engine m_Engine;
    // Plain pointers into the scene's tree. Nothing here deletes them, and one dangles once its
    // object's memory has been released.
    GameObject* m_Root;
    GameObject* m_A;
    GameObject* m_B;
    GameObject* m_C;
};

TEST_F(GameObjectTest, FindsByNameAndPath) {
    EXPECT_EQ(m_Root->FindChild("B"), m_B);
    EXPECT_EQ(m_Root->FindChild("Deep"), nullptr);  // direct children only
    EXPECT_EQ(m_Root->Find("A/Deep/Leaf")->GetName(), "Leaf");
    EXPECT_EQ(m_Root->Find("A/Deep/Leaf")->GetPath(), "Root/A/Deep/Leaf");
    // A scene path starts with the root's own name, while an object's path starts with the name of
    // a child.
    EXPECT_EQ(GetScene().Find("Root/A/Deep"), m_A->FindChild("Deep"));
    // An empty path or an empty segment at the start, middle or end gives null. "Leaf" does exist,
    // but two levels further down, and Find does not search the levels below for a name.
    for (const char* missing : {"", "A/", "A//Deep", "A/Nope", "/A", "Leaf"}) {
        EXPECT_EQ(m_Root->Find(missing), nullptr) << missing;
    }
    m_B->SetActive(false);
    EXPECT_EQ(m_Root->Find("B"), m_B);  // inactive objects are found too
}

// Index is the place A is asked to take, Order the names expected under Root afterwards.
struct SiblingCase {
    int Index;
    std::vector<std::string> Order;
};

class SiblingIndexTest : public GameObjectTest, public ::testing::WithParamInterface<SiblingCase> {};

TEST_P(SiblingIndexTest, MovesAmongSiblings) {
    m_A->SetSiblingIndex(GetParam().Index);
    EXPECT_EQ(ChildNames(m_Root), GetParam().Order);
    // The index read back is where A ended up, not what was asked for: 99 reads back as 2 and -5
    // as 0.
    EXPECT_EQ(m_Root->Find("A")->GetSiblingIndex(),
              std::find(GetParam().Order.begin(), GetParam().Order.end(), "A") - GetParam().Order.begin());
}

// The index counts places in the finished list: 1 puts A between B and C. Values past either end
// are clamped, so 99 acts like 2 and -5 like 0.
INSTANTIATE_TEST_SUITE_P(Indices, SiblingIndexTest,
                         ::testing::Values(SiblingCase{0, {"A", "B", "C"}}, SiblingCase{1, {"B", "A", "C"}},
                                           SiblingCase{2, {"B", "C", "A"}}, SiblingCase{99, {"B", "C", "A"}},
                                           SiblingCase{-5, {"A", "B", "C"}}));

TEST_F(GameObjectTest, FirstAndLastSiblingAndRootOrder) {
    m_C->SetAsFirstSibling();
    // C is already first here, so the repeated call must leave the order alone.
    m_C->SetAsFirstSibling();
    EXPECT_THAT(ChildNames(m_Root), ElementsAre("C", "A", "B"));
    m_C->SetAsLastSibling();
    EXPECT_THAT(ChildNames(m_Root), ElementsAre("A", "B", "C"));
    // Roots are ordered among themselves as siblings are: Second is created after Root, moves to 0
    // and pushes Root to 1.
    GameObject* second = GetScene().CreateObject("Second");
    second->SetAsFirstSibling();
    EXPECT_EQ(GetScene().GetRoot(0), second);
    EXPECT_EQ(m_Root->GetSiblingIndex(), 1);
}

TEST_F(GameObjectTest, ReparentingRefusesCyclesAndDestroyedParents) {
    GameObject* leaf = m_Root->Find("A/Deep/Leaf");
    // Leaf lies below A, so either call would close a loop of parents. Each refusal logs one error
    // and leaves A where it was.
    m_A->SetParent(leaf);
    m_A->SetParent(m_A);
    EXPECT_EQ(m_A->GetParent(), m_Root);
    EXPECT_EQ(m_Log.Errors.size(), 2u);

    m_B->SetParent(m_C);
    EXPECT_THAT(ChildNames(m_Root), ElementsAre("A", "C"));
    EXPECT_EQ(m_C->FindChild("B"), m_B);

    // Inside a frame a destroyed object's memory is still there to be refused.
    m_Root->AddComponent<testing::Recorder>(m_Journal, "R")->OnUpdateDo = [this](testing::Recorder& self) {
        m_C->DestroyImmediate();
        m_A->SetParent(m_C);
        self.OnUpdateDo = nullptr;
    };
    m_Engine.Tick(0.1f);
    EXPECT_EQ(m_A->GetParent(), m_Root);
    // Two errors from the refused cycles plus one from the move refused during the update.
    EXPECT_EQ(m_Log.Errors.size(), 3u);
}

TEST_F(GameObjectTest, ReparentingAcrossScenesMovesTheWholeTree) {
    GameObject* kept = GetScene().CreateObject("Kept");
    kept->MarkPersistent();
    // A starts in the active scene and takes on the scene of its new parent. Leaf is checked as
    // well because it lies two levels below A, which shows that the move reaches past direct
    // children.
    m_A->SetParent(kept);
    EXPECT_TRUE(m_A->IsPersistent());
    EXPECT_TRUE(m_A->Find("Deep/Leaf")->IsPersistent());
    EXPECT_EQ(&m_A->Find("Deep/Leaf")->GetScene(), &m_Engine.GetScenes().GetPersistentScene());
}

TEST_F(GameObjectTest, ComponentsAreFoundByType) {
    Derived* derived = m_Root->AddComponent<Derived>();
    Other* first = m_Root->AddComponent<Other>("first");
    m_Root->AddComponent<Other>("second");
    EXPECT_EQ(m_Root->GetComponent<Base>(), derived);
    // Two components match, and the one added first is returned.
    EXPECT_EQ(m_Root->GetComponent<Other>(), first);
    EXPECT_EQ(first->GetComponent<Derived>(), derived);
    EXPECT_EQ(m_Root->GetComponents<Other>().size(), 2u);
    // Derived and the two Others. RectTransform does not derive from Component, so it is not among
    // them.
    EXPECT_EQ(m_Root->GetComponents<Component>().size(), 3u);
    // Root has matching components, but the lookup stays on the object it is called on and does
    // not climb to the parent.
    EXPECT_EQ(m_A->GetComponent<Other>(), nullptr);
    EXPECT_EQ(&first->GetGameObject(), m_Root);
    EXPECT_EQ(&first->GetRectTransform(), &m_Root->GetRectTransform());
}

TEST_F(GameObjectTest, ComponentsInChildrenSkipInactiveObjectsUnlessAsked) {
    GameObject* deep = m_Root->Find("A/Deep");
    Other* inDeep = deep->AddComponent<Other>("deep");
    Other* inLeaf = deep->FindChild("Leaf")->AddComponent<Other>("leaf");
    Other* inC = m_C->AddComponent<Other>("c");
    EXPECT_EQ(m_Root->GetComponentInChildren<Other>(), inDeep);
    // The order is depth first, following sibling order: everything below A comes before C.
    EXPECT_THAT(m_Root->GetComponentsInChildren<Other>(), ElementsAre(inDeep, inLeaf, inC));

    // Only A is switched off, yet Deep and Leaf drop out of the search too, since they sit under
    // an inactive parent.
    m_A->SetActive(false);
    EXPECT_EQ(m_Root->GetComponentInChildren<Other>(), inC);
    EXPECT_EQ(m_Root->GetComponentInChildren<Other>(true), inDeep);
    EXPECT_THAT(m_Root->GetComponentsInChildren<Other>(), ElementsAre(inC));
    EXPECT_THAT(m_Root->GetComponentsInChildren<Other>(true), ElementsAre(inDeep, inLeaf, inC));
    EXPECT_EQ(m_A->GetComponentInChildren<Other>(), nullptr);
}

TEST_F(GameObjectTest, DestroyedObjectLeavesItsParentAtTheEndOfTheFrame) {
    // Destroy only queues the object and may be called twice. Until the frame ends B still counts
    // as a child and does not report itself destroyed.
    m_B->Destroy();
    m_B->Destroy();
    EXPECT_FALSE(m_B->IsDestroyed());
    EXPECT_EQ(m_Root->GetChildCount(), 3);
    m_Engine.Tick(0.1f);
    EXPECT_THAT(ChildNames(m_Root), ElementsAre("A", "C"));
    EXPECT_EQ(m_Root->Find("B"), nullptr);
}

TEST_F(GameObjectTest, DestroyQueuedOutsideAFrameSurvivesAnEarlierRelease) {
    GameObject* leaf = m_Root->Find("A/Deep/Leaf");
    // Queued first, so the queue already holds the leaf when A takes it away; in the other order
    // this pointer would already dangle.
    leaf->Destroy();
    m_A->DestroyImmediate();  // releases the leaf's memory with its parent
    m_Engine.Tick(0.1f);      // must not touch the released leaf
    EXPECT_THAT(ChildNames(m_Root), ElementsAre("B", "C"));
}

}  // namespace
}  // namespace engine
