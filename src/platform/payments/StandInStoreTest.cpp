/*
 * Drives the store with a hand-ticked engine and a scripted asker, and checks what the listener
 * and the completions see. Both write to one log of strings, so comparing that log checks the
 * order of calls as well as their presence. The later tests add a temporary folder and build
 * several stores on it in turn, each standing for one run of the game.
 */
#include "platform/payments/StandInStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Files.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TempFolder.h"

namespace StoreItemsIntegration {
namespace {

// Records each purchase and keeps its finish callback uncalled, so a test decides when, how often
// and whether a purchase is finished.
class Listener final : public IPurchaseListener {
public:
    explicit Listener(std::vector<std::string>& log) : m_Log(log) {}
    void OnPurchased(const IProduct& product, std::function<void()> finish) override {
        m_Log.push_back("purchased " + product.Name());
        Finishes.push_back(std::move(finish));
    }
    std::vector<std::function<void()>> Finishes;

private:
    std::vector<std::string>& m_Log;
};

// A catalogue of one product whose two prices differ only in currency, so a test can tell Price
// from PriceInUSD.
std::vector<std::shared_ptr<const StandInProduct>> Products() {
    ProjectUtils::Decimal price;
    ProjectUtils::Decimal::TryParse("4.99", price);
    return {std::make_shared<StandInProduct>("NoAds", "app.noads", Price{price, "EUR"}, Price{price, "USD"})};
}

// Member order matters: Heard is built on Log, and Store, declared last, is destroyed first, while
// the engine and the listener it points to still exist.
struct Payments {
    engine::Engine Engine;
    std::vector<std::string> Log;
    Listener Heard{Log};
    StandInStore::Outcome Next = StandInStore::Outcome::Bought;
    std::unique_ptr<StandInStore> Store;

    explicit Payments(StandInStore::Settings settings = {}) {
        Store = std::make_unique<StandInStore>(
            &Engine, Products(), settings,
            [this](const IProduct&, const std::function<void(StandInStore::Outcome)>& answer) {
                answer(Next);
            });
        Store->SetListener(&Heard);
    }
    // Ticks in steps of a tenth until the sum reaches the target. Float steps do not add up
    // exactly, so tests stay half a second clear of the delay instead of aiming at it.
    void Seconds(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += 0.1f) {
            Engine.Tick(0.1f);
        }
    }
};

TEST(StandInStoreTest, ProductsArriveAfterTheDelay) {
    Payments payments;
    int completions = 0;
    payments.Store->Load([&] { ++completions; });
    EXPECT_FALSE(payments.Store->IsLoaded());
    // The product is in the catalogue from the start, but stays hidden until the load is over.
    EXPECT_EQ(payments.Store->GetProduct("NoAds"), nullptr);
    payments.Seconds(1.5f);
    EXPECT_FALSE(payments.Store->IsLoaded());
    // 2.5 seconds in total, past the default delay of 2; the check above stood at 1.5, before it.
    payments.Seconds(1.0f);
    EXPECT_TRUE(payments.Store->IsLoaded());
    EXPECT_EQ(completions, 1);
    ASSERT_TRUE(payments.Store->GetProduct("NoAds"));
    EXPECT_EQ(payments.Store->GetProduct("NoAds")->Price().Currency, "EUR");
    EXPECT_EQ(payments.Store->GetProduct("Other"), nullptr);
}

TEST(StandInStoreTest, ANeverLoadingStoreEndsEveryAttemptEmptyHanded) {
    StandInStore::Settings never;
    never.LoadDelay = std::nullopt;
    Payments payments(never);
    int completions = 0;
    payments.Store->Load([&] { ++completions; });
    payments.Seconds(5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(payments.Store->IsLoaded());
    bool completed = false;
    // The asker would answer Bought, yet the empty log shows it never came to a sale: an unloaded
    // store completes the purchase without asking.
    payments.Store->Purchase("NoAds", [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(payments.Log.empty());
}

// Each case compares the whole log, so a listener call after a cancel or a failure would show up
// as an extra entry. The two Bought cases differ only in CompleteBeforeListener, which swaps the
// two entries.
TEST(StandInStoreTest, OnlyABuyReachesTheListenerAndItsCompletionComesAfter) {
    const struct {
        StandInStore::Outcome Outcome;
        bool CompleteFirst;
        std::vector<std::string> Log;
    } cases[] = {
        {StandInStore::Outcome::Bought, false, {"purchased NoAds", "completed"}},
        {StandInStore::Outcome::Bought, true, {"completed", "purchased NoAds"}},
        {StandInStore::Outcome::Cancelled, false, {"completed"}},
        {StandInStore::Outcome::Failed, false, {"completed"}},
    };
    for (const auto& c : cases) {
        StandInStore::Settings settings;
        settings.CompleteBeforeListener = c.CompleteFirst;
        // A fresh fixture per case keeps one case's log out of the next.
        Payments payments(settings);
        payments.Store->Load(nullptr);
        payments.Seconds(2.5f);
        payments.Next = c.Outcome;
        payments.Store->Purchase("NoAds", [&] { payments.Log.push_back("completed"); });
        EXPECT_EQ(payments.Log, c.Log) << static_cast<int>(c.Outcome) << c.CompleteFirst;
    }
}

// A purchase is pending until the listener finishes it; what one run leaves unfinished the next
// run hands over again once its products arrive, and never after it is finished.
TEST(StandInStoreTest, APurchaseStaysPendingUntilFinishedAndComesAgainInTheNextRun) {
    platform::testing::LogCapture log;
    platform::testing::TempFolder folder;
    StandInStore::Settings settings;
    settings.PendingFolder = folder.Path() / "Payments";
    // Lists the file names in sorted order, since a directory iterator promises none.
    const auto pending = [&] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(settings.PendingFolder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    {
        Payments first(settings);
        first.Store->Load(nullptr);
        first.Seconds(2.5f);
        first.Store->Purchase("NoAds", nullptr);
        first.Store->Purchase("NoAds", nullptr);
        ASSERT_EQ(first.Heard.Finishes.size(), 2u);
        EXPECT_EQ(pending(), (std::vector<std::string>{"1.pending", "2.pending"}));
        // Finishes the second purchase first: its own file must go and 1.pending must stay. The
        // repeated call checks that finishing twice does no more than finishing once.
        first.Heard.Finishes[1]();
        first.Heard.Finishes[1]();
        EXPECT_EQ(pending(), (std::vector<std::string>{"1.pending"}));
    }
    // Beside it, what no run of ours wrote.
    std::filesystem::create_directories(settings.PendingFolder / "3.pending");
    // Well formed and readable, but it names a product outside the catalogue, so it must stay
    // where it is.
    platform::WriteFileAtomically(settings.PendingFolder / "4.pending", "Unknown");
    {
        Payments second(settings);
        EXPECT_TRUE(second.Log.empty());
        second.Store->Load([&] { second.Log.push_back("loaded"); });
        second.Seconds(2.5f);
        // The purchase left by the first run arrives before the load completion.
        EXPECT_EQ(second.Log, (std::vector<std::string>{"purchased NoAds", "loaded"}));
        // Once a run.
        second.Store->Load(nullptr);
        // Loading again on a loaded store completes at once and must not hand the same purchase
        // over again, though it is still unfinished here.
        EXPECT_EQ(second.Log.size(), 2u);
        second.Heard.Finishes[0]();
    }
    // 1.pending went when it was finished. The folder named 3.pending was set aside under a new
    // name when the store tried to read it, and 4.pending is untouched.
    EXPECT_EQ(pending(), (std::vector<std::string>{"3.pending.damaged", "4.pending"}));
    EXPECT_TRUE(log.Contains("4.pending names no product of the catalogue; left pending"));
    Payments third(settings);
    third.Store->Load(nullptr);
    third.Seconds(2.5f);
    // Nothing is left to hand over: the set-aside entry no longer has the pending extension, and
    // 4.pending still names no known product.
    EXPECT_TRUE(third.Log.empty());
}

TEST(StandInStoreTest, APurchaseThatCannotBeKeptPendingFailsUngranted) {
    platform::testing::LogCapture log;
    platform::testing::TempFolder folder;
    StandInStore::Settings settings;
    // Its folder cannot be made: a file is in the way.
    platform::WriteFileAtomically(folder.Path() / "Payments", "x");
    settings.PendingFolder = folder.Path() / "Payments";
    Payments payments(settings);
    payments.Store->Load(nullptr);
    payments.Seconds(2.5f);
    payments.Store->Purchase("NoAds", [&] { payments.Log.push_back("completed"); });
    // The asker says Bought, but without a record the listener is not told; the caller still gets
    // its completion.
    EXPECT_EQ(payments.Log, (std::vector<std::string>{"completed"}));
    EXPECT_TRUE(log.Contains("NoAds cannot be kept until it is granted"));
}

}  // namespace
}  // namespace StoreItemsIntegration
