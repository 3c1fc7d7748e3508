/*
 * Pins down the cache's slot order, parenting, key comparison and cleanup with real engine
 * objects. The fixture loads a scene and parks under an inactive, persistent container. GetEntries
 * exposes the slots, empty ones included, so tests can check their order as well as what Take
 * returns. The effects of destroying an object are checked after an engine tick.
 */
#include "util/ui/GameObjectsCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/SceneManager.h"

namespace ProjectUtils {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class GameObjectsCacheTest : public ::testing::Test {
protected:
    GameObjectsCacheTest() {
        engine.GetScenes().Register("Main", [](engine::Scene&) {});
        engine.GetScenes().Load("Main");
        container = Scene().CreateObject("GameObjectsCache");
        container->SetActive(false);
        container->MarkPersistent();
        cache.SetContainer(container);
    }

    engine::Scene& Scene() { return engine.GetScenes().GetActiveScene(); }
    engine::GameObject* Make(const std::string& name) { return Scene().CreateObject(name); }

    // The engine comes first, so it outlives the cache, whose links point at its objects.
    engine::Engine engine;
    engine::GameObject* container = nullptr;
    GameObjectsCache cache;
};

TEST_F(GameObjectsCacheTest, HandsOutTheObjectParkedLastAndRefillsEmptySlots) {
    engine::GameObject* x = Make("x");
    engine::GameObject* y = Make("y");
    cache.Add("A", x);
    cache.Add("A", y);
    // y was added with no empty slot to fill, so it got a new one in front of x.
    EXPECT_THAT(cache.GetEntries(), ElementsAre(Pair("A", y), Pair("A", x)));

    EXPECT_EQ(cache.Take("A"), y);
    // Taking y empties its slot but keeps it, and z then goes into that same slot instead of
    // lengthening the list.
    EXPECT_THAT(cache.GetEntries(), ElementsAre(Pair("A", nullptr), Pair("A", x)));

    engine::GameObject* z = Make("z");
    cache.Add("A", z);
    EXPECT_THAT(cache.GetEntries(), ElementsAre(Pair("A", z), Pair("A", x)));
    EXPECT_EQ(cache.Take("A"), z);
    EXPECT_EQ(cache.Take("A"), x);
    EXPECT_EQ(cache.Take("A"), nullptr);
    EXPECT_THAT(cache.GetEntries(), ElementsAre(Pair("A", nullptr), Pair("A", nullptr)));

    cache.Add("A", y);
    // Of two empty slots the last is filled, which keeps the other empty one in front.
    EXPECT_THAT(cache.GetEntries(), ElementsAre(Pair("A", nullptr), Pair("A", y)));
}

TEST_F(GameObjectsCacheTest, ParksInactiveUnderTheContainerAndTakesOutActiveAtTheTop) {
    engine::GameObject* list = Make("List");
    engine::GameObject* row = list->CreateChild("Row");
    cache.Add("Row", row);
    EXPECT_EQ(row->GetParent(), container);
    EXPECT_FALSE(row->IsActiveSelf());

    EXPECT_EQ(cache.Take("Row"), row);
    EXPECT_EQ(row->GetParent(), nullptr);
    EXPECT_TRUE(row->IsActiveSelf());
}

TEST_F(GameObjectsCacheTest, KeysAreComparedOrdinally) {
    engine::GameObject* upper = Make("upper");
    engine::GameObject* lower = Make("lower");
    engine::GameObject* b = Make("b");
    cache.Add("item", lower);
    cache.Add("a", Make("a"));
    cache.Add("Item", upper);
    cache.Add("B", b);
    // Ordinal order puts capitals first: B, Item, a, item. A comparison that ignored case would
    // start with a and let Item and item share slots.
    EXPECT_EQ(cache.GetEntries().front().first, "B");
    EXPECT_EQ(cache.Take("Item"), upper);
    EXPECT_EQ(cache.Take("Item"), nullptr);
    EXPECT_EQ(cache.Take("item"), lower);
    EXPECT_EQ(cache.Take("Missing"), nullptr);
}

TEST_F(GameObjectsCacheTest, WithoutContainerNothingIsParked) {
    GameObjectsCache bare;
    engine::GameObject* list = Make("List");
    engine::GameObject* row = list->CreateChild("Row");
    bare.Add("Row", row);
    // Add returns before touching the row, so it keeps its parent and stays active.
    EXPECT_EQ(row->GetParent(), list);
    EXPECT_TRUE(row->IsActiveSelf());
    EXPECT_EQ(bare.Take("Row"), nullptr);
}

TEST_F(GameObjectsCacheTest, RemoveAllDestroysParkedObjects) {
    engine::GameObject* taken = Make("taken");
    cache.Add("A", Make("parked"));
    cache.Add("B", taken);
    EXPECT_EQ(cache.Take("B"), taken);
    // Take emptied the slot of B, so RemoveAll no longer reaches that object.
    cache.RemoveAll();
    engine.Tick(1.0f / 60.0f);
    EXPECT_EQ(container->GetChildCount(), 0);
    // Taken out of the persistent container, it stays a root of that scene until someone places it.
    EXPECT_EQ(engine.GetScenes().GetPersistentScene().Find("taken"), taken);
    EXPECT_TRUE(cache.GetEntries().empty());
    EXPECT_EQ(cache.Take("A"), nullptr);
}

// A parked object destroyed by someone else is never handed out.
TEST_F(GameObjectsCacheTest, ObjectDestroyedElsewhereIsPassedOver) {
    engine::GameObject* kept = Make("kept");
    engine::GameObject* lost = Make("lost");
    cache.Add("A", kept);
    cache.Add("A", lost);
    lost->Destroy();
    engine.Tick(1.0f / 60.0f);
    // lost was added last and stands in front; its link now reads null, so Take empties that slot
    // and goes on to kept.
    EXPECT_EQ(cache.Take("A"), kept);
    EXPECT_EQ(cache.Take("A"), nullptr);
    cache.RemoveAll();
}

}  // namespace
}  // namespace ProjectUtils
