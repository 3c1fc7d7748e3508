#include "platform/payments/StandInStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace StoreItemsIntegration {
namespace {

class Listener final : public IPurchaseListener {
public:
    explicit Listener(std::vector<std::string>& log) : m_Log(log) {}
    void OnPurchased(const IProduct& product) override { m_Log.push_back("purchased " + product.Name()); }

private:
    std::vector<std::string>& m_Log;
};

std::vector<std::shared_ptr<const StandInProduct>> Products() {
    ProjectUtils::Decimal price;
    ProjectUtils::Decimal::TryParse("4.99", price);
    return {std::make_shared<StandInProduct>("NoAds", "app.noads", Price{price, "EUR"}, Price{price, "USD"})};
}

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
    EXPECT_EQ(payments.Store->GetProduct("NoAds"), nullptr);
    payments.Seconds(1.5f);
    EXPECT_FALSE(payments.Store->IsLoaded());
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
    payments.Store->Purchase("NoAds", [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_TRUE(payments.Log.empty());
}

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
        Payments payments(settings);
        payments.Store->Load(nullptr);
        payments.Seconds(2.5f);
        payments.Next = c.Outcome;
        payments.Store->Purchase("NoAds", [&] { payments.Log.push_back("completed"); });
        EXPECT_EQ(payments.Log, c.Log) << static_cast<int>(c.Outcome) << c.CompleteFirst;
    }
}

}  // namespace
}  // namespace StoreItemsIntegration
