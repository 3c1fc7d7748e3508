/*
 * Checks the price look-up, a launch paid with tickets, and the coin bands. The manager works on a
 * plain TicketsProcessor over a real balance, so no observers take part; fakes supply the prices
 * and record the rewards granted.
 */
#include "currencies/tickets/TicketsManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/speedup/ads/IRewardedVideoRewardActivator.h"
#include "core/speedup/ads/RewardedVideoRewardActivator.h"
#include "currencies/tickets/CoinsToTicketsConvertor.h"
#include "currencies/tickets/RewardedVideoTicketsLauncher.h"
#include "currencies/tickets/TicketsBalance.h"
#include "currencies/tickets/TicketsProcessor.h"
#include "currencies/tickets/testing/RewardedVideoFakes.h"

namespace Ads {
namespace {

// Three distinct locations, named after what the fixture gives them: a price, a price of 0, and no
// cost component at all.
constexpr auto Priced = static_cast<RewardedVideoLocation>(1005);
constexpr auto Free = static_cast<RewardedVideoLocation>(1015);
constexpr auto Unpriced = static_cast<RewardedVideoLocation>(1020);

using Testing::FixedCost;
using Testing::RecordingActivator;

class TicketsManagerTest : public ::testing::Test {
protected:
    std::shared_ptr<Tickets::TicketsBalance> Balance = std::make_shared<Tickets::TicketsBalance>();
    // Declared after Balance because members are initialized in declaration order and this
    // initializer reads Balance. Priced is listed twice, and the later component overwrites the
    // earlier one's map entry, so its price is 3 and not 1.
    std::shared_ptr<TicketsManager> Manager = std::make_shared<TicketsManager>(
        std::vector<std::shared_ptr<ITicketsCostComponent>>{
            std::make_shared<FixedCost>(std::vector{Priced}, 1),
            std::make_shared<FixedCost>(std::vector{Priced}, 3),
            std::make_shared<FixedCost>(std::vector{Free}, 0)},
        std::make_shared<Tickets::TicketsProcessor>(Balance));
};

TEST_F(TicketsManagerTest, ThePriceIsTheLastBoundOnesAndNeverLessThanOneTicket) {
    EXPECT_EQ(Manager->GetRequiredTicketsCount({Priced, {}}), 3u) << "a later binding replaces";
    // The component answers 0 and the manager raises it to 1; Unpriced below gets its 1 from the
    // branch for a location missing from the map.
    EXPECT_EQ(Manager->GetRequiredTicketsCount({Free, {}}), 1u);
    EXPECT_EQ(Manager->GetRequiredTicketsCount({Unpriced, {}}), TicketsManager::DefaultRequiredCount);
}

TEST_F(TicketsManagerTest, ATicketsLaunchGrantsOnlyWhatTheBalancePaysFor) {
    auto activator = std::make_shared<RecordingActivator>(std::vector{Priced});
    // The activator serves Priced only, and the null dispatcher makes the launcher skip its Post.
    RewardedVideoTicketsLauncher launcher(
        std::make_shared<RewardedVideoRewardActivator>(
            std::vector<std::shared_ptr<IRewardedVideoRewardActivator>>{activator}),
        Manager, nullptr);
    // One short of the price of 3, so the launch is refused before the activator is reached.
    Balance->Set(2);
    EXPECT_FALSE(Manager->IsTicketsAvailable({Priced, {}}));
    EXPECT_FALSE(launcher.UseTickets({Priced, "Machine"}));
    EXPECT_EQ(Balance->Value(), 2u) << "nothing spent";
    EXPECT_TRUE(activator->Calls.empty());

    // 4 - 3 leaves 1, just enough for the default price of the Unpriced launch at the end.
    Balance->Set(4);
    EXPECT_TRUE(launcher.UseTickets({Priced, "Machine"}));
    EXPECT_EQ(Balance->Value(), 1u);
    ASSERT_EQ(activator->Calls.size(), 1u);
    EXPECT_EQ(activator->Calls[0].Location, Priced);
    EXPECT_EQ(activator->Calls[0].Item, "Machine");
    EXPECT_TRUE(activator->Calls[0].ForTickets);

    // A paid location without a reward still takes its ticket.
    EXPECT_TRUE(launcher.UseTickets({Unpriced, {}}));
    // The default price took the last ticket, 1 - 1 = 0, while the recorded calls stay at one.
    EXPECT_EQ(Balance->Value(), 0u);
    EXPECT_EQ(activator->Calls.size(), 1u);
}

// The table's keys are the band starts 0, 1001, 5001, 15001 and so on, and the look-up steps back
// from the first key above the amount. For 1000.5 that key is 1001, so the band at 0 gives 1; for
// 1001 it is 5001, so the band at 1001 gives 2. Amounts past the last start, 1000001, stay at 10.
TEST(CoinsToTicketsConvertorTest, EachBandStartsOneCoinAboveTheBoundBefore) {
    const CoinsToTicketsConvertor convertor(CoinsToTicketsConvertor::CoinsToTicketsConvertTable());
    const std::pair<double, std::uint32_t> cases[] = {{0, 1},       {150, 1},      {1000, 1}, {1000.5, 1},
                                                      {1001, 2},    {3000, 2},     {5001, 3}, {25000, 4},
                                                      {1000000, 9}, {1000001, 10}, {1e12, 10}};
    for (const auto& [coins, tickets] : cases) {
        EXPECT_EQ(convertor.GetCostInTickets(ProjectUtils::BigNumber(coins)), tickets) << coins;
    }
}

}  // namespace
}  // namespace Ads
