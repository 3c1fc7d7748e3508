/*
 * Runs the purchase dispatcher and the saving keeper against a real save processor whose storage
 * lives in memory and can be told to fail. The fixture wires them up so that a buy raises a grant
 * count, the keeper saves that count, and the finish callback is tallied per payment. The tests
 * compare the tallies with the count the storage last accepted. Writes happen on another thread
 * and the keeper's waiting routine moves only with the engine, so tests wait for writes and tick
 * frames before they check.
 */
#include "store/purchases/SavePurchaseHandler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Engine.h"
#include "frame/save/IJsonDataStorage.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/SaveProcessor.h"
#include "frame/save/VersionInfo.h"
#include "platform/payments/StandInProduct.h"
#include "platform/testing/LogCapture.h"
#include "store/purchases/PurchaseDispatcher.h"

namespace StoreItemsIntegration {
namespace {

// A disk that fills up on demand.
class DiskStorage final : public SaveSystem::IJsonDataStorage {
public:
    platform::ExistingFiles GetSaveFilesPaths() const override { return {}; }
    SaveSystem::Json Load() override { return SaveSystem::Json::object(); }
    std::error_code Save(SaveSystem::Json state) override {
        if (Full) {
            return std::make_error_code(std::errc::no_space_on_device);
        }
        // A refused write returns before this, so Written keeps the last state that was accepted.
        Written = std::move(state);
        return {};
    }
    // Atomic because the test flips it while the save thread may be reading it.
    std::atomic<bool> Full = false;
    // Written on the save thread; read after WaitForWrites.
    SaveSystem::Json Written;
};

// What the payments granted, as the save holds it.
class Grants final : public SaveSystem::ISaveHandler {
public:
    // The running total is written, not the last grant, so any later save also covers earlier
    // payments: after a failed save of grant 2, the next good one still writes 2.
    void Save(SaveSystem::IWriteValueContainer& container) override { container.SetValue("Grants", Count); }
    void Load(const SaveSystem::IReadValueContainer&) override {}
    void Restart(const SaveSystem::RestartSettings&) override {}
    int Count = 0;
};

// Raises the count during dispatch, before the keeper is called, so the save made in Keep already
// includes it.
class Granting final : public IPurchaseHandler {
public:
    explicit Granting(Grants& grants) : m_Grants(grants) {}
    void OnPurchased(const IProduct&) override { ++m_Grants.Count; }

private:
    Grants& m_Grants;
};

struct Purchases {
    Purchases() {
        Processor->AddHandler(GrantsRecord);
        // Keep turns payments away while the processor is not loaded, so this has to come before
        // the first buy.
        Processor->Load();
        Dispatcher.AddHandler(&Grant);
        Dispatcher.SetKeeper(Keeper.get());
    }
    // The payment layer: a payment is finished once at most.
    void Buy() {
        const int index = static_cast<int>(Finished.size());
        Finished.push_back(0);
        // The index is captured by value and the vector reached through this, so the callback
        // still hits its own slot after Finished has grown. Counting up rather than setting a flag
        // exposes a second finish.
        Dispatcher.OnPurchased(Product, [this, index] { ++Finished[index]; });
    }
    int SavedGrants() {
        Processor->WaitForWrites();
        // A written state without the key reads as -1, which cannot be mistaken for a saved count
        // of 0.
        return Storage->Written.value("Grants", -1);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Engine->Tick(1.0f / 60.0f);
        }
    }

    platform::testing::LogCapture Log;
    std::shared_ptr<engine::Engine> Engine = std::make_shared<engine::Engine>();
    std::shared_ptr<DiskStorage> Storage = std::make_shared<DiskStorage>();
    // Members are built in declaration order: the storage has to exist before the processor, and
    // the processor before the keeper.
    std::shared_ptr<SaveSystem::SaveProcessor> Processor = std::make_shared<SaveSystem::SaveProcessor>(
        std::make_shared<SaveSystem::VersionInfo>("1.0"), Storage);
    std::shared_ptr<Grants> GrantsRecord = std::make_shared<Grants>();
    Granting Grant{*GrantsRecord};
    std::unique_ptr<SavePurchaseHandler> Keeper = std::make_unique<SavePurchaseHandler>(Processor, Engine);
    PurchaseDispatcher Dispatcher;
    StandInProduct Product{"Stars1", "app.stars1", Price{}, Price{}};
    std::vector<int> Finished;
};

TEST(SavePurchaseHandlerTest, APaymentIsFinishedOnceItsGrantIsWrittenAndNotBefore) {
    Purchases purchases;
    purchases.Buy();
    EXPECT_EQ(purchases.Finished, (std::vector<int>{1}));
    EXPECT_EQ(purchases.SavedGrants(), 1);

    // The disk is full: the grant is not written, the payment stays pending, even as frames pass
    // and further saves fail too.
    purchases.Storage->Full = true;
    purchases.Buy();
    // The second grant is made in memory, but its write failed, so its tally stays 0 beside the
    // first payment's 1.
    EXPECT_EQ(purchases.Finished, (std::vector<int>{1, 0}));
    EXPECT_EQ(purchases.Keeper->Unsaved(), 1u);
    EXPECT_TRUE(purchases.Log.Contains("The save of the grant of Stars1 failed"));
    purchases.Processor->Save();
    purchases.Processor->WaitForWrites();
    purchases.Frames(5);
    EXPECT_EQ(purchases.Finished, (std::vector<int>{1, 0}));

    // Room again: the next save written holds the grant and finishes the payment, once.
    purchases.Storage->Full = false;
    purchases.Processor->Save();
    // SavedGrants waits for the write, so the frames that follow are sure to find it done.
    EXPECT_EQ(purchases.SavedGrants(), 2);
    purchases.Frames(3);
    EXPECT_EQ(purchases.Finished, (std::vector<int>{1, 1}));
    EXPECT_EQ(purchases.Keeper->Unsaved(), 0u);
    // Nothing waits any more, so one more good save must leave the tally at 1.
    purchases.Processor->Save();
    purchases.Frames(3);
    EXPECT_EQ(purchases.Finished, (std::vector<int>{1, 1}));
}

// Covers the path through the keeper's destructor, with no frame in which the waiting routine
// could finish the payment first.
TEST(SavePurchaseHandlerTest, TheLastSaveOfTheRunFinishesWhatWaitsOnlyWhenItIsWritten) {
    for (const bool written : {true, false}) {
        SCOPED_TRACE(written);
        Purchases purchases;
        purchases.Storage->Full = true;
        purchases.Buy();
        purchases.Storage->Full = !written;
        // Quitting: the pause saves, and the game goes before another frame.
        purchases.Processor->Save();
        // The destructor waits for the write and may call the finish callback, so it runs here
        // while Finished is still alive.
        purchases.Keeper.reset();
        EXPECT_EQ(purchases.Finished, (std::vector<int>{written ? 1 : 0}));
    }
}

// Uses a second processor that is never loaded. Keep returns before saving and does not store the
// callback, hence an Unsaved count of 0 and no finish however many frames pass.
TEST(SavePurchaseHandlerTest, APaymentBeforeTheGameHasLoadedStaysPendingUnsaved) {
    Purchases purchases;
    auto processor = std::make_shared<SaveSystem::SaveProcessor>(
        std::make_shared<SaveSystem::VersionInfo>("1.0"), purchases.Storage);
    SavePurchaseHandler keeper(processor, purchases.Engine);
    bool finished = false;
    keeper.Keep(purchases.Product, [&] { finished = true; });
    purchases.Frames(3);
    EXPECT_FALSE(finished);
    EXPECT_EQ(keeper.Unsaved(), 0u);
}

TEST(PurchaseDispatcherTest, EveryHandlerGrantsBeforeTheKeeperAndWithoutOneThePaymentIsFinishedAtOnce) {
    Purchases purchases;
    // Replaces the keeper set by the fixture, so the dispatcher itself calls finish right after
    // the handlers.
    purchases.Dispatcher.SetKeeper(nullptr);
    purchases.Buy();
    EXPECT_EQ(purchases.GrantsRecord->Count, 1);
    EXPECT_EQ(purchases.Finished, (std::vector<int>{1}));
}

}  // namespace
}  // namespace StoreItemsIntegration
