/*
 * Checks LocationParam::ToString against a table of locations and expected strings. Each special
 * name has a row, a selection of locations without one shows the pass-through to Name, and two
 * values outside the enum show the decimal fallback.
 */
#include "core/speedup/ads/LocationParam.h"

#include <gtest/gtest.h>

namespace Ads {
namespace {

// 19 is the gap between SlotsRewardX2 and CoinsAlert, and -3 checks that the sign survives.
// Casting such values is well defined because the enum has a fixed underlying type.
TEST(LocationParamTest, ALocationIsReportedByItsAnalyticsNameAndAnUnknownValueByItsNumber) {
    const std::pair<RewardedVideoLocation, const char*> cases[] = {
        {RewardedVideoLocation::None, "None"},
        {RewardedVideoLocation::Health, "Health"},
        {RewardedVideoLocation::Happiness, "Happiness"},
        {RewardedVideoLocation::TimeStop, "TimeStop"},
        {RewardedVideoLocation::LifeTimeAlert, "LifeTimeAlert"},
        {RewardedVideoLocation::LifeTimeStore, "Age"},
        {RewardedVideoLocation::TimeSpeedUp, "TimeSpeedUp"},
                {RewardedVideoLocation::SlotsRewardX2, "SlotsX2"},
        {RewardedVideoLocation::SlotsCashBack, "SlotsCashBack"},
        {RewardedVideoLocation::JobSpeedUp, "Job"},
        {RewardedVideoLocation::EducationSpeedUp, "Education"},
        {RewardedVideoLocation::GuessCardCoins, "X2Money"},
        {RewardedVideoLocation::TwoCardsStars, "CardsStars"},
        {RewardedVideoLocation::TwoCardsTickets, "CardsTickets"},
        {RewardedVideoLocation::BusinessSpeedUp, "BusinessCooldown"},
        {RewardedVideoLocation::MetaSpeedUp, "RocketCooldown"},
        {RewardedVideoLocation::SlotsGuaranteeWinning, "Slots"},
        {RewardedVideoLocation::CoinsAlert, "ItemLostAlert"},
        {RewardedVideoLocation::CoinsStore, "Store"},
        {RewardedVideoLocation::CoinsSlots, "SlotsCoins"},
        {RewardedVideoLocation::GuessCardStars, "X2Stars"},
        {RewardedVideoLocation::CoinsMain, "MainUpgrade"},
        {RewardedVideoLocation::CoinsBankrupt, "Bankrupt"},
        {RewardedVideoLocation::GuessCardTickets, "X2Tickets"},
        {RewardedVideoLocation::JobQuit, "JobQuit"},
        {RewardedVideoLocation::InventorySpeedUp, "InventorySpeedUp"},
        {RewardedVideoLocation::End, "End"},
        {static_cast<RewardedVideoLocation>(19), "19"},
        {static_cast<RewardedVideoLocation>(-3), "-3"},
    };
    // ToString returns a std::string, so the comparison with a const char* is by characters, not
    // by pointer.
    for (const auto& [location, name] : cases) {
        EXPECT_EQ(LocationParam::ToString(location), name);
    }
}

}  // namespace
}  // namespace Ads
