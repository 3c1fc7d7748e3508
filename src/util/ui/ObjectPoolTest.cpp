/*
 * Runs the two pools against a live engine and checks which copy is handed out, when a new one is
 * made and what becomes of a copy destroyed behind the pool's back. Every pool here copies the
 * same registered template, so the fixture sets up the scene, the template and a parent before a
 * test body starts. Results are read from the returned pointers, from the copies' own active
 * flags, and from the number and order of the parent's children.
 */
#include "util/ui/ObjectPool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "util/ui/BehaviourPool.h"

namespace ProjectUtils {
namespace {

class Banknote : public engine::Behaviour {};

class PoolTest : public ::testing::Test {
protected:
    // The order matters: CreateObject needs the scene that Load has made active, and the template
    // must be registered before a pool asks for a copy.
    PoolTest() {
        engine::Log::SetConsoleEnabled(false);
        engine.GetScenes().Register("Main", [](engine::Scene&) {});
        engine.GetScenes().Load("Main");
        // The component goes on the template's root because Instantiate looks for T there; without
        // it each copy would be destroyed again and null returned.
        engine.GetTemplates().Register("Prefabs/Banknote",
                                       [](engine::GameObject& root) { root.AddComponent<Banknote>(); });
        parent = engine.GetScenes().GetActiveScene().CreateObject("Panel");
    }
    ~PoolTest() override { engine::Log::SetConsoleEnabled(true); }

    ObjectTemplate Prefab() { return ObjectTemplate(engine.GetTemplates(), "Prefabs/Banknote"); }

    // It shares its name with the namespace: engine:: still finds the namespace, as lookup before
    // :: passes over variables, while engine. finds this member.
    engine::Engine engine;
    engine::GameObject* parent = nullptr;
};

TEST_F(PoolTest, ObjectPoolReusesReleasedCopies) {
    ObjectPool<Banknote> pool(*parent, Prefab());
    Banknote* first = pool.GetObject(true);
    // The first copy is still active, so it is not free and a second has to be made.
    Banknote* second = pool.GetObject(true);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(parent->GetChildCount(), 2);
    EXPECT_EQ(first->GetGameObject().GetParent(), parent);

    pool.ReleaseObject(*first);
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
    // Of the two copies only the first is inactive, so the scan returns it and the child count
    // stays at 2.
    EXPECT_EQ(pool.GetObject(true), first);
    EXPECT_EQ(parent->GetChildCount(), 2);
}

TEST_F(PoolTest, ObjectPoolCopyTakenInactiveIsHandedOutAgain) {
    ObjectPool<Banknote> pool(*parent, Prefab());
    // Asking for an inactive copy does not reserve it: the flag is the pool's only mark of use, so
    // the next call gets the same copy.
    Banknote* idle = pool.GetObject(false);
    EXPECT_FALSE(idle->GetGameObject().IsActiveSelf());
    EXPECT_EQ(pool.GetObject(true), idle);
    EXPECT_TRUE(idle->GetGameObject().IsActiveSelf());
}

TEST_F(PoolTest, ObjectPoolPassesOverCopiesDestroyedElsewhere) {
    ObjectPool<Banknote> pool(*parent, Prefab());
    // Taken inactive on purpose: by its flag it would be free, so only the link can keep it from
    // being handed out.
    Banknote* lost = pool.GetObject(false);
    lost->GetGameObject().DestroyImmediate();
    engine.Tick(1.0f / 60.0f);
    Banknote* fresh = pool.GetObject(true);
    ASSERT_NE(fresh, nullptr);
    // One child means the lost copy has left the parent and a new one was made. The pointers are
    // not compared, since a new object may reuse the old address.
    EXPECT_EQ(parent->GetChildCount(), 1);
}

TEST_F(PoolTest, BehaviourPoolGivesPreparedElementsInOrderThenGrows) {
    BehaviourPool<Banknote> pool(Prefab(), 3, parent);
    pool.SetAutoExpand(true);
    ASSERT_EQ(parent->GetChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(parent->GetChild(i)->IsActiveSelf());
    }
    // One more than was prepared: the first three come in child order, and the fourth exists only
    // because the pool may expand, so it becomes child 3.
    std::vector<Banknote*> taken = pool.GetFreeElements(4);
    ASSERT_EQ(taken.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&taken[i]->GetGameObject(), parent->GetChild(i));
        EXPECT_TRUE(taken[i]->GetGameObject().IsActiveSelf());
    }
    EXPECT_EQ(parent->GetChildCount(), 4);
    EXPECT_EQ(&taken[3]->GetGameObject(), parent->GetChild(3));
}

TEST_F(PoolTest, BehaviourPoolWithoutAutoExpandNamesTheTypeWhenEmpty) {
    BehaviourPool<Banknote> pool(Prefab(), 1, parent);
    pool.GetFreeElement();
    try {
        pool.GetFreeElement();
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        // The whole message is compared, qualified type name included, so renaming Banknote or
        // moving it to another namespace changes the expected text.
        EXPECT_STREQ(
            e.what(),
            "There is no free elements in pool of type ProjectUtils::(anonymous namespace)::Banknote, check "
            "your code, or set AutoExpand to true!");
    }
    EXPECT_EQ(parent->GetChildCount(), 1);
}

TEST_F(PoolTest, BehaviourPoolCountsAnElementUnderAnInactiveParentAsFree) {
    engine::GameObject* hidden = parent->CreateChild("Hidden");
    hidden->SetActive(false);
    // The note's own flag stays on and only its parent is off. ObjectPool, which reads
    // IsActiveSelf, would count such a copy as taken.
    Banknote* element = hidden->CreateChild("Note")->AddComponent<Banknote>();
    BehaviourPool<Banknote> pool(Prefab(), *element);
    EXPECT_EQ(&pool.GetFreeElement(), element);
}

TEST_F(PoolTest, BehaviourPoolDropsDestroyedElements) {
    BehaviourPool<Banknote> pool(Prefab(), 2, parent);
    engine::GameObject* first = parent->GetChild(0);
    first->DestroyImmediate();
    engine.Tick(1.0f / 60.0f);
    Banknote& element = pool.GetFreeElement();
    // With the first child gone the survivor moves from index 1 to 0. It is the only element left,
    // so the next request must throw.
    EXPECT_EQ(&element.GetGameObject(), parent->GetChild(0));
    EXPECT_THROW(pool.GetFreeElement(), std::logic_error);
}

TEST_F(PoolTest, BehaviourPoolTakesElementsBackInactive) {
    BehaviourPool<Banknote> pool(Prefab(), std::vector<Banknote*>{});
    // Created active and outside the pool, so the inactive flag checked below can only come from
    // AddElementToPool.
    Banknote* element = parent->CreateChild("Note")->AddComponent<Banknote>();
    pool.AddElementToPool(*element);
    EXPECT_FALSE(element->GetGameObject().IsActiveSelf());
    EXPECT_EQ(&pool.GetFreeElement(), element);
}

TEST_F(PoolTest, BehaviourPoolWithoutContainerMakesTopLevelCopies) {
    BehaviourPool<Banknote> pool(Prefab(), 1);
    EXPECT_EQ(pool.GetFreeElement().GetGameObject().GetParent(), nullptr);
}

}  // namespace
}  // namespace ProjectUtils
