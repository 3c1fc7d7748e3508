/*
 * Drives ProductsLoader's routine with engine ticks of a tenth of a second and counts the load
 * attempts and the posts to the screens. The loaders get no service manager, which skips the wait
 * for services, so the first tick already reaches the store.
 */
#include "store/purchases/ProductsLoader.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"

namespace StoreItemsIntegration {
namespace {

// Loads on the given attempt; each attempt ends at once.
class FlakyStore final : public IStore {
public:
    explicit FlakyStore(int loadsOnAttempt) : m_LoadsOnAttempt(loadsOnAttempt) {}
    bool IsLoaded() const override { return Attempts >= m_LoadsOnAttempt; }
    std::shared_ptr<const IProduct> GetProduct(std::string_view) const override { return nullptr; }
    void Load(std::function<void()> completion) override {
        ++Attempts;
        // Called before Load returns, so the loader's running flag is clear again by the time the
        // routine looks at it and just the cooldown holds it back.
        completion();
    }
    int Attempts = 0;

private:
    int m_LoadsOnAttempt;
};

struct Counter final : ProjectUtils::IUpdateDispatcher::IObserver {
    int Posts = 0;
    void OnUpdate() override { ++Posts; }
};

TEST(ProductsLoaderTest, RetriesEveryCooldownUntilLoadedAndTellsTheScreensOnce) {
    engine::Engine engine;
    auto store = std::make_shared<FlakyStore>(3);
    auto dispatcher = std::make_shared<ProjectUtils::UpdateDispatcher>();
    Counter counter;
    dispatcher->AddObserver(&counter, 0);
    ProductsLoader loader(nullptr, dispatcher, store, 30.0f);
    EXPECT_FALSE(loader.ShouldRestartOnResume());
    engine.StartRoutine(loader.Start());
    engine.Tick(0.1f);
    EXPECT_EQ(store->Attempts, 1);
    // 290 ticks are 29 seconds, just short of the cooldown; the 20 after them pass it.
    for (int i = 0; i < 290; ++i) {
        engine.Tick(0.1f);
    }
    EXPECT_EQ(store->Attempts, 1);
    for (int i = 0; i < 20; ++i) {
        engine.Tick(0.1f);
    }
    EXPECT_EQ(store->Attempts, 2);
    // Another minute has room for two more cooldowns, so stopping at 3 shows that the routine
    // ended once the store was loaded.
    for (int i = 0; i < 600; ++i) {
        engine.Tick(0.1f);
    }
    EXPECT_EQ(store->Attempts, 3);
    EXPECT_TRUE(store->IsLoaded());
    // The two failed attempts post nothing.
    EXPECT_EQ(counter.Posts, 1);
    // The observer was added by address, so it is taken out before the counter goes out of scope.
    dispatcher->RemoveObserver(&counter);
}

TEST(ProductsLoaderTest, AnAlreadyLoadedSourceIsLeftAlone) {
    engine::Engine engine;
    // Needing no attempts, this store reports itself loaded from the start, and the routine ends
    // before its first Load.
    auto store = std::make_shared<FlakyStore>(0);
    ProductsLoader loader(nullptr, std::make_shared<ProjectUtils::UpdateDispatcher>(), store, 30.0f);
    engine.StartRoutine(loader.Start());
    engine.Tick(0.1f);
    EXPECT_EQ(store->Attempts, 0);
}

}  // namespace
}  // namespace StoreItemsIntegration
