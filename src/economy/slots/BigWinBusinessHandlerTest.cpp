/*
 * Feeds single business events to the handler and checks what share of their price lands in the
 * big-win pot, or that a missing pot is tolerated. Prices come from a one-row table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/slots/BigWinBusinessHandler.h"
#include "economy/testing/BusinessFixtures.h"

namespace BusinessSystem {
namespace {

// 1000 to buy, 1500 for the first upgrade (then a tenth more each), 3000 for a manager.
const std::string Rows = "business_1,1000,10,1500,5,3000,00:00:00,5,\n";

// The pot's rate is 0.01: a purchase for 1000 adds 10 and a manager for 3000 adds 30. Free events
// and names missing from the table add nothing.
TEST(BigWinBusinessHandlerTest, ThePotTakesAHundredthOfWhatTheBusinessesCost) {
    struct Case {
        const char* What;
        std::function<void(IBusinessHandler&)> Event;
        double Pot;
    };
    const Case cases[] = {
        {"purchase", [](IBusinessHandler& h) { h.OnBusinessBought("business_1"); }, 10},
        {"first upgrade", [](IBusinessHandler& h) { h.OnBusinessUpgraded("business_1", 1, false); }, 15},
        // 1650 coins: 16.5 rounds to the even 16.
        {"second upgrade", [](IBusinessHandler& h) { h.OnBusinessUpgraded("business_1", 2, false); }, 16},
        {"free upgrade", [](IBusinessHandler& h) { h.OnBusinessUpgraded("business_1", 1, true); }, 0},
        {"manager", [](IBusinessHandler& h) { h.OnManagerBought("business_1"); }, 30},
        {"mega manager", [](IBusinessHandler& h) { h.OnMegaManagerBought("business_1"); }, 0},
        {"auto-collect", [](IBusinessHandler& h) { h.OnAutoCollectBought(); }, 0},
        {"unknown business", [](IBusinessHandler& h) { h.OnBusinessBought("nobody"); }, 0},
        {"unknown manager", [](IBusinessHandler& h) { h.OnManagerBought("nobody"); }, 0},
    };
    const testing::Chain chain(Rows);
    for (const Case& c : cases) {
        // A fresh pot for each case, so the value is the share of one event and not a running sum.
        // The chain can be shared, as the handler only reads its prices.
        auto pot = std::make_shared<SlotsIntegration::BigWin>(0.01, std::vector<ProjectUtils::BigNumber>{{}});
        BigWinBusinessHandler handler(chain.Economy, pot);
        c.Event(handler);
        EXPECT_EQ(pot->GetCurrentValue().ToDouble(), c.Pot) << c.What;
    }
}

// Without a pot the price is still looked up but goes nowhere; the test passes when both calls
// simply return.
TEST(BigWinBusinessHandlerTest, WithoutTheSlotsNothingIsFed) {
    const testing::Chain chain(Rows);
    BigWinBusinessHandler handler(chain.Economy, nullptr);
    handler.OnBusinessBought("business_1");
    handler.OnManagerBought("business_1");
}

}  // namespace
}  // namespace BusinessSystem
