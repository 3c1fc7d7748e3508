/*
 * Checks the start-up filling of the objects cache against a real engine and dependency container.
 * The fixture loads a scene, registers two templates and gives the cache an inactive root; a test
 * then adds the fillers it wants, resolves or builds the initializer and steps its sequence, by
 * hand or through engine ticks. Fillers are bound before the initializer is resolved, because it
 * receives them in its constructor.
 */
#include "util/ui/GameObjectsCacheInitializer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "di/Container.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "frame/objects/GameObjectFactory.h"
#include "util/ui/SimpleGameObjectsCacheFiller.h"

namespace ProjectUtils {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

class GameObjectsCacheInitializerTest : public ::testing::Test {
protected:
    GameObjectsCacheInitializerTest() {
        engine->GetScenes().Register("Main", [](engine::Scene&) {});
        engine->GetScenes().Load("Main");
        for (const char* path : {"Prefabs/GoalsItem", "Prefabs/InventoryItem"}) {
            engine->GetTemplates().Register(path, [](engine::GameObject&) {});
        }
        engine::GameObject* root = engine->GetScenes().GetActiveScene().CreateObject("GameObjectsCache");
        root->SetActive(false);
        root->MarkPersistent();
        cache->SetContainer(root);

        // The fixture's unique_ptr owns the engine, so the shared pointer given to the container
        // has a deleter that does nothing; a normal one would free the engine twice.
        container.Bind<engine::Engine>().FromInstance(
            std::shared_ptr<engine::Engine>(engine.get(), [](auto*) {}));
        container.BindInterfacesTo<GameObjectFactory>().AsSingle();
        container.Bind<GameObjectsCache>().FromInstance(cache);
        container.Bind<GameObjectsCacheInitializer>().AsSingle();
    }

    void BindFiller(std::string path, int count) {
        // Path and count are captured by value, since the lambda runs on resolve, after BindFiller
        // has returned.
        container.Bind<IGameObjectsCacheFiller>().FromMethod([path, count](di::Container& c) {
            return std::make_shared<SimpleGameObjectsCacheFiller>(c.Resolve<IGameObjectFactory>(), path,
                                                                  count);
        });
    }

    int Parked(const std::string& key) {
        int count = 0;
        for (const auto& [entryKey, object] : cache->GetEntries()) {
            // Adds 1 only for a slot of the key that holds an object; emptied slots read as null.
            count += entryKey == key && object != nullptr;
        }
        return count;
    }

    // Declared before the cache and the container, so it is destroyed after them.
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::shared_ptr<GameObjectsCache> cache = std::make_shared<GameObjectsCache>();
    di::Container container;
};

TEST_F(GameObjectsCacheInitializerTest, ReportsTheFractionAfterEveryObject) {
    BindFiller("Prefabs/GoalsItem", 5);
    BindFiller("Prefabs/InventoryItem", 5);
    engine::Routine fill = container.Resolve<GameObjectsCacheInitializer>()->Init();
    std::vector<float> fractions;
    while (fill.MoveNext()) {
        fractions.push_back(fill.GetFraction());
    }
    ASSERT_EQ(fractions.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        // Both fillers share one total of 10, so the sixth object, the first of the second filler,
        // reports 0.6 rather than 0.2.
        EXPECT_THAT(fractions[i], FloatEq((i + 1) / 10.0f)) << i;
    }
    EXPECT_EQ(Parked("Prefabs/GoalsItem"), 5);
    EXPECT_EQ(Parked("Prefabs/InventoryItem"), 5);
    EXPECT_EQ(cache->GetContainer()->GetChildCount(), 10);
}

TEST_F(GameObjectsCacheInitializerTest, MakesOneObjectPerFrameUnderTheEngine) {
    BindFiller("Prefabs/GoalsItem", 3);
    auto initializer = container.Resolve<GameObjectsCacheInitializer>();
    engine::RoutineHandle handle = engine->StartRoutine(initializer->Init());
    std::vector<int> parked{Parked("Prefabs/GoalsItem")};
    for (int i = 0; i < 3; ++i) {
        engine->Tick(1.0f / 60.0f);
        parked.push_back(Parked("Prefabs/GoalsItem"));
    }
    // Starting the routine already makes the first object, two ticks make the others, and the
    // third tick only finds the end.
    EXPECT_THAT(parked, ElementsAre(1, 2, 3, 3));
}

TEST_F(GameObjectsCacheInitializerTest, FillerWithItsOwnKeyParksUnderIt) {
    auto factory = container.Resolve<IGameObjectFactory>();
    SimpleGameObjectsCacheFiller byPath(factory, "Prefabs/GoalsItem", 2);
    SimpleGameObjectsCacheFiller byKey(factory, "Prefabs/GoalsItem", "StoreRow", 1);
    EXPECT_EQ(byKey.ItemsCount(), 1);
    // One template serves both fillers, yet the key decides where objects are parked: two under
    // the path, one under StoreRow.
    GameObjectsCacheInitializer initializer({std::make_shared<SimpleGameObjectsCacheFiller>(byPath),
                                             std::make_shared<SimpleGameObjectsCacheFiller>(byKey)},
                                            cache);
    engine::Routine fill = initializer.Init();
    while (fill.MoveNext()) {
    }
    EXPECT_EQ(Parked("Prefabs/GoalsItem"), 2);
    EXPECT_EQ(Parked("StoreRow"), 1);
}

TEST_F(GameObjectsCacheInitializerTest, NoFillersEndsAtOnce) {
    engine::Routine fill = container.Resolve<GameObjectsCacheInitializer>()->Init();
    // With nothing to make, the first step runs to the end without yielding.
    EXPECT_FALSE(fill.MoveNext());
    EXPECT_TRUE(cache->GetEntries().empty());
}

}  // namespace
}  // namespace ProjectUtils
