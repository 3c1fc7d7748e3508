#include "core/speedup/ads/LocationParam.h"

#include <gtest/gtest.h>

namespace Ads {
namespace {

TEST(LocationParamTest, ALocationIsReportedByItsAnalyticsNameAndAnUnknownValueByItsNumber) {
    const std::pair<RewardedVideoLocation, const char*> cases[] = {
        {RewardedVideoLocation::None, "None"},
        {RewardedVideoLocation::Health, "Health"},
        {RewardedVideoLocation::Happiness, "Happiness"},
        {RewardedVideoLocation::TimeStop, "TimeStop"},
        {RewardedVideoLocation::LifeTimeAlert, "LifeTimeAlert"},
        {RewardedVideoLocation::LifeTimeStore, "Age"},
        {RewardedVideoLocation::TimeSpeedUp, "TimeSpeedUp"},
        {static_cast<RewardedVideoLocation>(19), "19"},
        {static_cast<RewardedVideoLocation>(-3), "-3"},
    };
    for (const auto& [location, name] : cases) {
        EXPECT_EQ(LocationParam::ToString(location), name);
    }
}

}  // namespace
}  // namespace Ads
