/*
 * Checks discounts, old rewards and price texts against a small catalogue and a fake store. Each
 * test builds its own Prices, so it can change the store's prices or unload it without touching
 * the others. The counters come from Prices and share its library and store, while the last test
 * makes a formatter of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/culture/Culture.h"
#include "rewards/model/TicketsReward.h"
#include "store/prices/DiscountCounter.h"
#include "store/prices/OldRewardCounter.h"
#include "store/prices/PriceFormatter.h"
#include "store/testing/FakeStore.h"
#include "store/testing/StoreWorld.h"

namespace StoreItemsIntegration {
namespace {

using ProjectUtils::Decimal;

// Reports a text that does not parse as a failure of the running test, with the text in the
// message.
Decimal D(const char* text) {
    Decimal value;
    EXPECT_TRUE(Decimal::TryParse(text, value)) << text;
    return value;
}

// A row with an empty section belongs to the section above it, so Tickets1 and Small are the first
// items their neighbours are measured against. ForCoins is not put into the store, which leaves
// CoinsKit with a member that has no price there.
struct Prices {
    std::shared_ptr<StoreItems::Library> Library = StoreItems::Testing::LibraryOf(
        "Tickets1,Tickets,10,t1,0.99\n"
        "Tickets2,,50,t2,4.99\n"
        "Tickets3,,100,t3,9.99\n"
        "A,Coins,100,a,2.99\n"
        "B,,200,b,2.99\n"
        "C,,300,c,1.99\n"
        "ForCoins,,300,,1000\n"
        "Kit,Bundles,\"A\nB\nC\",kit,4.99\n"
        "CoinsKit,,\"A\nForCoins\",coinskit,1.99\n"
        "Small,Stars,2,s,1.99\n"
        "Bigger,,3,s2,2.99\n");
    std::shared_ptr<StoreItems::Testing::FakeStore> Store =
        std::make_shared<StoreItems::Testing::FakeStore>();
    std::shared_ptr<PriceFormatter> Formatter =
        std::make_shared<PriceFormatter>(platform::Culture::Get("en-US"));

    Prices() {
        for (const char* name :
             {"Tickets1", "Tickets2", "Tickets3", "A", "B", "C", "Kit", "CoinsKit", "Small", "Bigger"}) {
            Store->Add(name, "0");
        }
        // Adding a name again replaces its price; tests use this to reprice a single product.
        Store->Add("Tickets1", "0.99");
        Store->Add("Tickets2", "4.99");
        Store->Add("Tickets3", "9.99");
        Store->Add("A", "2.99");
        Store->Add("B", "2.99");
        Store->Add("C", "1.99");
        Store->Add("Kit", "4.99");
        Store->Add("CoinsKit", "1.99");
        Store->Add("Small", "1.99");
        Store->Add("Bigger", "2.99");
    }
    // Made anew on each call but over the same store, so a price changed in between is seen.
    DiscountCounter Discounts() { return DiscountCounter(Library, Store, Formatter); }
    OldRewardCounter OldRewards() { return OldRewardCounter(Library, Store); }
};

TEST(PricesTest, ABundleIsComparedWithTheSumOfItsMembers) {
    Prices prices;
    // 2.99 + 2.99 + 1.99 is 7.97; the saving of about 37.4 percent goes to the nearer multiple,
    // 35.
    EXPECT_EQ(prices.Discounts().EvaluateDiscount("Kit"), (Discount{"$7.97", 35}));
    // A member paid in coins has no price to compare with.
    EXPECT_EQ(prices.Discounts().EvaluateDiscount("CoinsKit"), Discount::NoDiscount());
    // Neither gets as far as the prices: A is not a bundle and Nobody is not in the catalogue.
    EXPECT_EQ(prices.Discounts().EvaluateDiscount("A"), Discount::NoDiscount());
    EXPECT_EQ(prices.Discounts().EvaluateDiscount("Nobody"), Discount::NoDiscount());
    // One member in euros is enough to make the sum meaningless.
    prices.Store->Add("C", "1.99", "EUR");
    EXPECT_EQ(prices.Discounts().EvaluateDiscount("Kit"), Discount::NoDiscount());
    prices.Store->Loaded = false;
    EXPECT_EQ(prices.Discounts().EvaluateDiscount("Kit"), Discount::NoDiscount());
}

TEST(PricesTest, PercentsAreMultiplesOfFiveWithHalvesToTheEvenOne) {
    // 8.75 of 10 saves 12.5 percent, or 2.5 fives, which goes down to 2 and gives 10. In the same
    // way 7.75 has 4.5 fives and gives 20, and 9.75 has 0.5 and gives 0. A price above the full
    // one is cut to 0 before any rounding.
    const struct {
        const char* Full;
        const char* Discounted;
        std::uint32_t Percents;
    } cases[] = {
        {"10", "8.75", 10}, {"10", "7.75", 20}, {"10", "9.75", 0},
        {"10", "12", 0},    {"10", "5", 50},    {"7.97", "4.99", 35},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DiscountCounter::Percents(D(c.Full), D(c.Discounted)), c.Percents)
            << c.Full << " " << c.Discounted;
    }
}

TEST(PricesTest, ABundleDearerThanItsMembersShowsTheirPriceAtNoDiscount) {
    Prices prices;
    // At 9.99 against 7.97 the saving is negative, yet the old price is still filled in, so this
    // result differs from NoDiscount.
    prices.Store->Add("Kit", "9.99");
    EXPECT_EQ(prices.Discounts().EvaluateDiscount("Kit"), (Discount{"$7.97", 0}));
}

TEST(PricesTest, TheOldRewardIsTheFirstPackAtThisPrice) {
    Prices prices;
    // The first pack of a section is its own base and has no old reward.
    EXPECT_EQ(prices.OldRewards().EvaluateReward("Tickets1"), nullptr);
    // 4.99 / 0.99 is about 5.04, cut to 5.0, and 9.99 / 0.99 is about 10.09, cut to 10; times the
    // 10 tickets of Tickets1 that is 50 and 100.
    for (const auto& [name, tickets] : {std::pair{"Tickets2", 50u}, std::pair{"Tickets3", 100u}}) {
        const auto reward =
            RewardSystem::RewardAs<RewardSystem::TicketsReward>(prices.OldRewards().EvaluateReward(name));
        ASSERT_TRUE(reward) << name;
        EXPECT_EQ(reward->Count(), tickets) << name;
    }
    EXPECT_DOUBLE_EQ(OldRewardCounter::Ratio(2.99, 1.99), 1.5);
    EXPECT_DOUBLE_EQ(OldRewardCounter::Ratio(4.99, 0.99), 5.0);
    EXPECT_DOUBLE_EQ(OldRewardCounter::Ratio(9.99, 0.99), 10.0);
    // Another kind of reward comes back as the first item's.
    EXPECT_EQ(prices.OldRewards().EvaluateReward("Bigger"), prices.Library->GetItem("Small")->Reward());
    // With no products both prices count as 0 and so does the ratio: the reward is still there,
    // with zero tickets, and not null.
    prices.Store->Loaded = false;
    const auto none =
        RewardSystem::RewardAs<RewardSystem::TicketsReward>(prices.OldRewards().EvaluateReward("Tickets2"));
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Count(), 0u);
}

TEST(PricesTest, PricesFollowTheLanguageAndAnUnknownCurrencyShowsItsCode) {
    PriceFormatter formatter(platform::Culture::Get("en-US"));
    EXPECT_EQ(formatter.Format({D("4.99"), "USD"}), "$4.99");
    EXPECT_EQ(formatter.Format({D("4.99"), "XQZ"}), "XQZ4.99");
    // The same formatter object changes its layout on the next call.
    formatter.SetCultureInfo(platform::Culture::Get("de-DE"));
    // German puts the sign after the number, parted by a no-break space (U+00A0), so a plain space
    // would not match.
    EXPECT_EQ(formatter.Format({D("4.99"), "EUR"}), "4,99\u00A0\u20AC");
    EXPECT_EQ(formatter.Format({D("1234.5"), "EUR"}), "1.234,50\u00A0\u20AC");
}

}  // namespace
}  // namespace StoreItemsIntegration
